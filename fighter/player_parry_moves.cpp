// The parries' own sequences: the three ground parries, the air parry and the back parry, the
// recoil when a heavy glove meets a raised parry box.
#include "engine/anim/animator.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_damage_names.h"
#include "fighter/player_skills.h"
#include "presentation/audio_manager.h"

namespace {
constexpr float kParryFirstWait = 0.1f;  // s before a parry starts polling
constexpr float kBackParryFirstWait = 0.1f;
}  // namespace

engine::Routine Player::ParryCoroutine() {
  Record("ParryCoroutine");
  return GroundParry(&Player::parryingRight, DamageAnim::kParryR);
}

engine::Routine Player::ParryLCoroutine() {
  Record("ParryLCoroutine");
  return GroundParry(&Player::parryingLeft, DamageAnim::kParryL);
}

engine::Routine Player::ParryLowCoroutine() {
  Record("ParryLowCoroutine");
  return GroundParry(&Player::parryingLow, DamageAnim::kParryLow);
}

// The clip's `ParryDone` lowers `doingParry`; a special or super cutting in leaves it up.
engine::Routine Player::GroundParry(bool Player::*flag, std::string_view trigger) {
  ableToShortJump = ableToRoll = false;
  doingParry = true;
  this->*flag = true;
  ableToLP = ableToLK = ableToDuck = ableToJump = false;
  SetAnimTrigger(trigger);
  co_await engine::Wait(kParryFirstWait);
  while (doingParry && !doingSpecial && !doingSuper) co_await engine::NextFrame();
  ableToShortJump = ableToRoll = ableToLK = true;
  this->*flag = false;
  ableToLP = ableToDuck = ableToJump = true;
}

void Player::AirParry() {
  Record("AirParry");
  SetAnimTrigger(DamageAnim::kAirParry);
}

void Player::RealBackParry() {
  Record("RealBackParry");
  if (audioManager) audioManager->PlayParrySound();
  if (!controlsBool) return;
  const bool counterSkill = playerSkills && playerSkills->CounterAttackUnlocked();
  const bool free = ableToParry && !nunchakuStance && !inSpecial && !shielded;
  if (free && (!beWater || !counterSkill)) {
    StartRoutine(RealBackParryCor());
    return;
  }
  if (free && beWater && counterSkill && !KnockOutBool && !hurtBool) StunAtk();
}

engine::Routine Player::RealBackParryCor() {
  Record("RealBackParryCor");
  ableToLP = ableToLK = false;
  TriggerMovement(false);
  SetAnimTrigger(DamageAnim::kBadParry);
  co_await engine::Wait(kBackParryFirstWait);
  if (playerAnimator) co_await engine::Until([this] { return BodyInState(FighterAnim::kPidle); });
  else MissingOnce("body controller");
  ableToLP = ableToLK = true;
  TriggerMovement(true);
}
