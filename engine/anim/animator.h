#pragma once
// Plays an animator controller on its object: the state machine of layer 0, its clip's sprite
// frames, animation events and keyed toggles.
//
// Contract (the frame's animation phase calls Tick once per frame, see AnimationSystem):
// - Parameters are written at once, but only the next Tick looks at them. A trigger stays set
//   until a transition whose conditions test it is taken. SetBool on a trigger sets or resets
//   it; SetTrigger / ResetTrigger on a bool set it true / false. Unknown names and mismatched
//   types are logged (once per animator and name) and ignored; getters then give false / 0.
// - A Tick: (1) the first Tick after SetController, Rebind or re-enabling enters the default
//   state, with parameters back at their defaults; (2) a pending Play is taken, otherwise at
//   most one transition, the first in listed order that holds; (3) the clip advances by
//   scaledDt × speed × state speed × speed parameter; (4) the frame's sprite goes to every
//   SpriteFrameSink on the object, when it changed. Transitions happen at time scale 0 too.
// - Entering a state restarts its clip at the given normalised time: its keyed toggles take the
//   value of their latest key at or before that time (their scene value when there is none),
//   targets the old state keyed and the new one does not go back to their scene value, and its
//   events at that time fire. Events and toggle keys reached while advancing fire in time
//   order, once time >= key time - 1e-6, also across the wrap of a looping clip (the rest of
//   the loop first). A clip that does not loop holds its last frame and raises nothing more.
// - Events call every handler registered under their name on this object
//   (Component::OnAnimationEvent); an event nobody handles is logged once per name.
// - Disabling the animator (or deactivating its object) freezes it where it is.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/toggle_target.h"
#include "engine/core/component.h"

namespace engine {

class AnimationSystem;

class Animator : public Component {
 public:
  // Multiplies every state's speed; negative or non-finite products stand the clip still.
  float speed = 1;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // Restarts in the default state with the parameters at their defaults.
  void Rebind();

  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Enters `stateName` at the next Tick, at `normalizedTime` (1.5 = half-way through the second
  // loop), even when it is the current state. Only layer 0 (or -1, "the one that runs") plays.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  // The state after the last Tick (layer 0).
  bool IsInState(std::string_view stateName) const;
  const std::string& currentStateName() const { return currentName_; }
  // Time in the current state in clip lengths, counting loops; 0 before the first Tick.
  float GetNormalisedTime() const;

 protected:
  void OnAttached() override;
  void OnDetaching() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  struct PendingPlay {
    std::size_t state;
    double normalizedTime;
  };
  using Self = Ref<Animator>;

  bool running() const;
  void Tick(float scaledDt);
  void Restart();

  // animator_parameters.cpp
  // The parameter's index if it exists and its type fits `wanted` (bool and trigger fit each
  // other); otherwise logged once.
  std::optional<std::size_t> Fitting(std::string_view name, const char* call, ParameterType wanted) const;
  void WarnOnce(const std::string& key, const std::string& text) const;
  std::string Context() const;
  void ResetParameters();

  // animator_playback.cpp
  bool TakeStateChange(const AnimatorController& controller, bool restart);
  const AnimatorTransition* ChooseTransition(const AnimatorController& controller) const;
  bool ConditionHolds(const AnimatorCondition& condition) const;
  void ConsumeTriggers(const AnimatorTransition& transition);
  bool Enter(const AnimatorController& controller, std::size_t state, double normalizedTime);
  bool Advance(const AnimatorController& controller, float scaledDt);
  double StepLength(const AnimatorController& controller, float scaledDt);
  bool FireDue(const AnimationClip& clip, double clipTime, bool eventsOnly);
  void FireEvent(const AnimationEvent& event);
  void ShowSprite(const AnimationClip& clip);
  double clipTime() const;
  static bool StillPlaying(const Self& self, std::uint64_t generation);

  // animator_toggles.cpp
  bool SwitchTargets(const AnimationClip& clip, double clipTime);
  void LeaveAllTargets();
  void ApplyToggle(const ToggleKey& key);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParameterValue> parameters_;
  std::optional<PendingPlay> pendingPlay_;
  bool restartPending_ = true;
  bool wasDisabled_ = false;
  // Bumped whenever what is playing is replaced, so a walk over cues interrupted by a handler
  // (Play, SetController, disabling) stops where it is.
  std::uint64_t generation_ = 0;

  std::optional<std::size_t> current_;
  std::string currentName_;
  double currentLength_ = 1;
  bool currentLoops_ = false;
  double local_ = 0;       // seconds into the current loop (beyond the length for a held clip)
  std::int64_t loops_ = 0;  // completed loops
  std::size_t nextCue_ = 0;
  std::vector<ToggleTarget> targets_;  // the current clip's targets, by its target index
  std::string lastSprite_;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
