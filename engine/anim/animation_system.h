#pragma once
// The frame's animation phase: advances every running animator once, in creation order.
//
// Contract:
// - Update(scaledDt) runs each animator that is enabled, on an active object and not being
//   destroyed; it runs at time scale 0 too (scaledDt 0), so transitions still happen while the
//   clips stand still. Animators made during the phase first run in the next frame's.
// - Keeps the scene value of every keyed toggle target: what it was before any animator first
//   switched it, so a state that stops keying it can hand it back.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/anim/toggle_target.h"

namespace engine {

class Animator;
class World;

class AnimationSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void Update(float scaledDt);

  // Called by Animator.
  void Register(Animator& animator);
  void Unregister(Animator& animator);
  std::size_t animatorCount() const { return animators_.size(); }

  // Records the target's current value as its scene value unless one is already known.
  void RememberSceneValue(const ToggleTarget& target);
  // Puts back the recorded scene value; a target no animator has switched is left alone.
  void RestoreSceneValue(const ToggleTarget& target) const;

 private:
  World& world_;
  std::vector<Animator*> animators_;  // creation order
  struct SceneValue {
    ToggleTarget target;
    bool value;
  };
  // Keyed by the target's identity. Entries of destroyed targets are swept only when the map
  // has doubled since the last sweep, so a toggle costs one lookup however many are known.
  std::unordered_map<std::uint64_t, SceneValue> sceneValues_;
  std::size_t sweepAt_ = kFirstSweep;
  static constexpr std::size_t kFirstSweep = 64;
};

}  // namespace engine
