// The knock-out and the revive. The knock-out waits for the bag's celebration before it asks for
// the end screen; the revive brings the fighter back with one heart 1.8 s after the reward.
#include <string>

#include "engine/core/log.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_damage_names.h"
#include "opponent/bag.h"
#include "presentation/camera_shake.h"

namespace {
constexpr float kShakeDelay = 0.5f;        // s from the knock-out to the camera shake
constexpr float kEndScreenDelay = 4.5f;    // s more before the end screen may be asked for
constexpr float kReviveFirstWait = 1.4f;   // s from the reward to the fighter getting up
constexpr float kReviveStandWait = 0.1f;
constexpr float kReviveClipWait = 0.3f;
constexpr float kReviveBoxesOff = 1.4f;    // s of safety once the fighter stands
constexpr int kRevivedHealth = 2;          // one heart
constexpr int kStanceWithoutRC = 1;
constexpr int kTurnOnFight = 1;
}  // namespace

engine::Routine Player::FinalKOMethod() {
  knockOutRunning_ = true;
  const int serial = ++knockOutSerial_;
  // The tutorial's bag has no celebration, so this knock-out would wait for ever; nothing in the
  // tutorial should get here.
  if (tutorialOn) engine::Log::Info("knock-out in the tutorial");
  ableToParry = false;
  controlsBool = false;
  TriggerMovement(false);
  KnockOutBool = true;
  SetAnimBool(DamageAnim::kKO, true);
  co_await engine::Wait(kShakeDelay);
  if (CameraShake* shake = CameraShake::GetInstance()) shake->Shake(amplitudeKO, durationKO);
  else MissingOnce("CameraShake");
  co_await engine::Wait(kEndScreenDelay);
  auto stale = [this, serial] { return !knockOutRunning_ || serial != knockOutSerial_; };
  co_await engine::Until([this, stale] { return doneCelebrating || stale(); });
  // A revive during the wait ends this knock-out: its end screen is not asked for.
  if (stale()) co_return;
  if (uiManager) uiManager->QueEndScreen();
  else MissingOnce("UIManager");
}

void Player::Revive() {
  Record("Revive");
  if (!KnockOutBool) return;
  engine::Log::Info(std::string("ko = ") + (KnockOutBool ? "True" : "False"));
  StartRoutine(ReviveCor());
}

engine::Routine Player::ReviveCor() {
  co_await engine::Wait(kReviveFirstWait);
  if (uiManager) uiManager->Respawned();
  else MissingOnce("UIManager");
  KnockOutBool = false;
  SetAnimBool(DamageAnim::kKO, false);
  co_await engine::Wait(kReviveStandWait);
  SetAnimBool(DamageAnim::kRevive, true);
  co_await engine::Wait(kReviveClipWait);
  StartRoutine(ActivateHurtBoxes(kReviveBoxesOff));
  controlsBool = true;
  SetAnimBool(DamageAnim::kRevive, false);
  TurnOn(kTurnOnFight);
  if (bag) {
    bag->TurnCollidersOn();
    bag->gameOverBool = false;
    bag->BackInAttackMode();
  } else if (inVSMode) {
    MissingOnce("Bag");
  }
  gameOverBool = false;
  hurtKO = false;
  hurtBool = false;
  KnockOutBool = false;
  playerHealth = kRevivedHealth;
  RefreshHearts();
  NormalStance(kStanceWithoutRC);
  knockOutRunning_ = false;
}
