/*
 * Decides whether an animator runs and records what it should play next, without changing state
 * itself. Play stores a pending state and Restart raises a flag, and both wait for the next tick.
 * Restart also drops a pending Play, so a Play meant for a new controller must follow
 * SetController.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <utility>

#include "engine/anim/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

void Animator::OnAttached() { world().animation().Register(*this); }
void Animator::OnDetaching() { world().animation().Unregister(*this); }

void Animator::OnEnable() {
  // The first enable keeps what the scene or template set up; a later one starts afresh.
  if (!std::exchange(wasDisabled_, false)) return;
  // The exchange clears the flag as it reads it, so each disable leads to one fresh start.
  // Parameters and a Play set while disabled are dropped here.
  ResetParameters();
  Restart();
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  ++generation_;
}

bool Animator::running() const {
  return isActiveAndEnabled() && !destroyPending() && !gameObject().destroyPending();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Names already warned about belonged to the old controller; the new one may report them again.
  warned_.clear();
  ResetParameters();
  Restart();
}

void Animator::Rebind() {
  ResetParameters();
  Restart();
}

void Animator::Restart() {
  restartPending_ = true;
  pendingPlay_.reset();
  // With no last sprite remembered, the next frame counts as changed and is sent again.
  lastSprite_.clear();
  ++generation_;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != -1 && layer != 0) {
    WarnOnce("layer", Context() + "Play(\"" + std::string(stateName) + "\"): only layer 0 plays; ignored");
    return;
  }
  if (!controller_) {
    WarnOnce("controller", Context() + "Play(\"" + std::string(stateName) + "\") without a controller; ignored");
    return;
  }
  const auto state = controller_->FindState(stateName);
  if (!state) {
    WarnOnce("state:" + std::string(stateName), Context() + "Play: no state '" + std::string(stateName) + "'; ignored");
    return;
  }
  double at = normalizedTime;
  // NaN compares false with 0, so only the isfinite test catches it.
  if (!std::isfinite(at) || at < 0) {
    WarnOnce("playtime", Context() + "Play: normalised time " + std::to_string(normalizedTime) + " taken as 0");
    at = 0;
  }
  pendingPlay_ = PendingPlay{*state, at};
}

bool Animator::IsInState(std::string_view stateName) const { return current_.has_value() && currentName_ == stateName; }

float Animator::GetNormalisedTime() const {
  if (!current_) return 0;
  // Two finished loops and 0.25 s into a 0.5 s clip give 2.5.
  return static_cast<float>(static_cast<double>(loops_) + local_ / currentLength_);
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
  if (warned_.insert(key).second) Log::Warn(text);
}

std::string Animator::Context() const { return "Animator on '" + gameObject().name + "': "; }

}  // namespace engine
