/*
 * Combines the canvas groups over an object by walking from it towards the root. One shared walk
 * applies the rules on disabled groups and on where to stop, and each query passes it a visitor
 * that multiplies alphas or combines flags. Results are worked out anew on each call.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Calls visit(group) for every group governing `object`, nearest first, until visit returns false.
template <class Visit>
void ForEachGroup(const Object& object, Visit visit) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      // Skipped before ignoreParentGroups is read, so a disabled group cannot cut off its
      // ancestors either.
      if (!group->enabled()) continue;
      if (!visit(*group)) return;
      stop = stop || group->ignoreParentGroups;
    }
    // Tested after the inner loop, so that the other groups on the same object still count.
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  if (!std::isfinite(alpha)) {
    Log::Warn("CanvasGroup on '" + gameObject().name + "': refused non-finite alpha");
    return;
  }
  alpha_ = Clamp01(alpha);
}

float CanvasGroup::AlphaOf(const Object& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::RaycastsAllowed(const Object& object) {
  bool allowed = true;
  // The assignment's value is also the visitor's result, so the first refusal ends the walk.
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = allowed && g.blocksRaycasts; });
  return allowed;
}

bool CanvasGroup::InteractionAllowed(const Object& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = allowed && g.interactable; });
  return allowed;
}

}  // namespace engine
