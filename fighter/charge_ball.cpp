#include "fighter/charge_ball.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "fighter/player_damage_names.h"

namespace {
constexpr float kFlashOn = 1.6f;  // s the controller stays enabled after a flash
}

void ChargeBall::Awake() {
  anim = GetComponent<engine::Animator>();
  if (anim) anim->SetEnabled(false);
  else engine::Log::Info("ChargeBall: no controller on \"" + gameObject().name + "\"");
}

void ChargeBall::PlayAnim() { Flash(ChargeBallAnim::kPlay); }
void ChargeBall::PlayIncompleteAnim() { Flash(ChargeBallAnim::kIncomplete); }

// Each flash starts its own timer, so an earlier one may switch off a later flash early.
void ChargeBall::Flash(std::string_view trigger) {
  if (!anim) return;
  anim->SetEnabled(true);
  anim->SetTrigger(trigger);
  StartRoutine(DisableLater());
}

engine::Routine ChargeBall::DisableLater() {
  co_await engine::Wait(kFlashOn);
  if (anim) anim->SetEnabled(false);
}
