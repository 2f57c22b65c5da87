/*
 * Lets clips switch colliders and objects on and off, and puts the scene's own values back when a
 * clip no longer keys them. SwitchTargets swaps the target set on entering a state, ApplyToggle
 * writes a single key during play, and LeaveAllTargets gives everything back. targets_ follows the
 * order of the clip's target list, since keys refer to it by index.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animation_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

std::string Describe(const ToggleTargetPath& where) {
  return std::string(where.kind == ToggleKind::Collider ? "collider" : "active") + " of '" + where.path + "'";
}

}  // namespace

bool Animator::SwitchTargets(const AnimationClip& clip, double time) {
  const Self self(this);
  const std::uint64_t generation = generation_;
  AnimationSystem& system = world().animation();
  std::vector<ToggleTarget> next;
  for (const ToggleTargetPath& where : clip.targets()) {
    // An unresolved target is still stored, or the indexes after it would shift against the
    // clip's.
    next.push_back(ToggleTarget::Resolve(gameObject(), where));
    if (!next.back().valid()) {
      WarnOnce("target:" + Describe(where), Context() + "clip '" + clip.name() + "' keys the " + Describe(where) +
                                                ", which does not exist; key ignored");
    }
  }
  // targets_ is replaced before the first write, and the loops run over local copies, because
  // hooks may change the member.
  const std::vector<ToggleTarget> old = std::exchange(targets_, next);
  // Each write runs OnEnable/OnDisable hooks elsewhere, so check after every one.
  for (const ToggleTarget& target : old) {
    const auto keptByNew = [&](const ToggleTarget& n) { return n.SameAs(target); };
    if (!target.valid() || std::any_of(next.begin(), next.end(), keptByNew)) continue;
    system.RestoreSceneValue(target);
    if (!StillPlaying(self, generation)) return false;
  }
  for (std::size_t i = 0; i < next.size(); ++i) {
    if (!next[i].valid()) continue;
    if (const auto value = clip.ToggleValueAt(i, time)) {
      // Must come before Write, or the clip's value would be remembered as the scene's.
      system.RememberSceneValue(next[i]);
      next[i].Write(*value);
    } else {
      // With no key value at this time, undoes what an earlier clip may have left on a target both
      // share.
      system.RestoreSceneValue(next[i]);
    }
    if (!StillPlaying(self, generation)) return false;
  }
  return true;
}

void Animator::LeaveAllTargets() {
  const Self self(this);
  AnimationSystem& system = world().animation();
  current_.reset();
  currentName_.clear();
  local_ = 0;
  loops_ = 0;
  const std::vector<ToggleTarget> old = std::exchange(targets_, {});
  for (const ToggleTarget& target : old) {
    system.RestoreSceneValue(target);
    // Checks only that the animator exists, not that it is running, so the remaining targets are
    // still restored when a hook stops it.
    if (!self) return;
  }
}

void Animator::ApplyToggle(const ToggleKey& key) {
  if (key.target >= targets_.size()) return;
  // A copy, since the write runs hooks that may replace targets_.
  const ToggleTarget target = targets_[key.target];
  if (!target.valid()) return;
  world().animation().RememberSceneValue(target);
  target.Write(key.value);
}

}  // namespace engine
