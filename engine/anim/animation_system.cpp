#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/object.h"

namespace engine {

namespace {
// Animators register when attached, so the list is in creation order and searched by index.
std::vector<Animator*>::iterator PlaceOf(std::vector<Animator*>& list, const Animator& animator) {
  return std::lower_bound(list.begin(), list.end(), animator.creationIndex(),
                          [](const Animator* a, std::uint64_t idx) { return a->creationIndex() < idx; });
}
}  // namespace

void AnimationSystem::Register(Animator& animator) {
  auto at = PlaceOf(animators_, animator);
  if (at == animators_.end() || *at != &animator) animators_.insert(at, &animator);
}

void AnimationSystem::Unregister(Animator& animator) {
  auto at = PlaceOf(animators_, animator);
  if (at != animators_.end() && *at == &animator) animators_.erase(at);
}

void AnimationSystem::Update(float scaledDt) {
  // Event handlers may make, destroy or switch animators; walk a stable list of handles.
  std::vector<Ref<Animator>> pass(animators_.begin(), animators_.end());
  for (const Ref<Animator>& ref : pass) {
    Animator* a = ref.get();
    if (a != nullptr && a->running()) a->Tick(scaledDt);
  }
}

void AnimationSystem::RememberSceneValue(const ToggleTarget& target) {
  if (!target.valid()) return;
  if (sceneValues_.size() >= sweepAt_) {
    std::erase_if(sceneValues_, [](const auto& entry) { return !entry.second.target.valid(); });
    sweepAt_ = std::max(kFirstSweep, sceneValues_.size() * 2);
  }
  if (sceneValues_.contains(target.identity())) return;
  sceneValues_.emplace(target.identity(), SceneValue{target, target.Read()});
}

void AnimationSystem::RestoreSceneValue(const ToggleTarget& target) const {
  if (!target.valid()) return;
  const auto known = sceneValues_.find(target.identity());
  if (known == sceneValues_.end() || !known->second.target.valid()) return;
  // Copied first: the write runs OnEnable/OnDisable hooks, which may start other animators.
  const bool value = known->second.value;
  target.Write(value);
}

}  // namespace engine
