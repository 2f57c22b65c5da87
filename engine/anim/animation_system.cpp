#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/object.h"

namespace engine {

void AnimationSystem::Register(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) { std::erase(animators_, &animator); }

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
