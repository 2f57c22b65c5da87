// The specials that throw or spend: the stun attack (be-water's counter), the catch and its throw,
// the meter fireball and the projectile spawners the clips call, and the recovery cancel.
#include <string>

#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fight/ui_manager.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/player.h"
#include "fighter/player_special_names.h"
#include "presentation/audio_manager.h"
#include "presentation/freeze_frame_manager.h"
#include "presentation/fx_manager.h"

namespace {
constexpr int kBarPoints = 100;
constexpr int kStunFloorCap = 200;         // the stun attack keeps at most two whole bars
constexpr int kFireballCost = 100;
constexpr int kCatchSprite = 4;            // `throwableSprites` entry the catch shows
constexpr int kCatchThrowType = 3;         // `ThrownObject` type of the caught ball's throw
constexpr int kBallThrowType = 4;
constexpr float kThrowTail = 0.4f;         // s the catch's throw runs on once it has begun
constexpr float kThrowFirstWait = 0.1f;
constexpr float kRCFreeze = 0.2f;
const engine::Vec3 kHandsOffset{-0.4f, 2, 0};
}  // namespace

void Player::SpawnAtHands(const engine::Prefab& prefab, std::string_view what) {
  if (!prefab.valid()) {
    engine::Log::Info("Player: no " + std::string(what) + " template; nothing spawned");
    return;
  }
  Instantiate(prefab, currentPosition + kHandsOffset);
}

// --- stun attack ---

void Player::StunAtk() {
  Record("StunAtk");
  if (doingStunAtk) return;
  StartRoutine(StunAtkCor());
}

engine::Routine Player::StunAtkCor() {
  if (exMeter < kBarPoints) exMeter = 0;
  else if (exMeter < 2 * kBarPoints) exMeter = kBarPoints;
  else exMeter = kStunFloorCap;
  SetAnimTrigger(SpecialAnim::kStunAtk);
  doingStunAtk = true;
  UpdateExBar();
  ShuiDone();
  if (uiManager) uiManager->UpdateShuiBarAfterMove(exMeter);
  else engine::Log::Info("Player: no UIManager to empty the shui bar");
  co_await WaitForIdle();
  ableToLP = ableToLK = true;
  doingStunAtk = false;
  TriggerMovement(true);
}

// --- catch and throw ---

void Player::CatchNThrow() {
  Record("CatchNThrow");
  if (doingStunAtk) return;
  StartRoutine(CatchCor());
}

engine::Routine Player::CatchCor() {
  ShowThrowable(kCatchSprite);
  if (throwableObj) throwableObj->SetEnabled(true);
  DeactivatePowerupButtons();
  doingStunAtk = true;
  SetAnimTrigger(SpecialAnim::kCatch);
  StartRoutine(ThrowCor());
  co_await WaitForIdle();
  doingStunAtk = false;
}

engine::Routine Player::ThrowCor() {
  ObjectToThrow = kCatchThrowType;
  for (;;) {
    if (hurtKO || grabbed) co_return;
    if (BodyInState(SpecialAnim::kPBallThrow)) break;
    co_await engine::NextFrame();
  }
  co_await engine::Wait(kThrowTail);
}


// The thrown copy takes over from what the hands held.
void Player::HandsEmpty() {
  if (throwableObj) throwableObj->SetEnabled(false);
}

void Player::ThrowObject() {
  Record("ThrowObject");
  HandsEmpty();
  if (fxManager) fxManager->ThrowObj(ObjectToThrow);
  else engine::Log::Info("Player: no FXManager to throw with");
}

void Player::ThrowBallObject() {
  Record("ThrowBallObject");
  HandsEmpty();
  if (fxManager) fxManager->ThrowObj(kBallThrowType);
  else engine::Log::Info("Player: no FXManager to throw with");
}

// --- meter fireball and the spawners ---

void Player::BullehPa() {
  Record("BullehPa");
  AddMeter(-kFireballCost);
  UpdateExBar();
  downForward = false;
  SetAnimTrigger(SpecialAnim::kBullehPa);
}

void Player::SpawnFireball() {
  Record("SpawnFireball");
  SpawnAtHands(fireBall, "fireball");
}

engine::Routine Player::ThrowFBCor(int _ojbToSpawn) {
  Record("ThrowFBCor", _ojbToSpawn);
  objToSpawnForRB = _ojbToSpawn;
  SetAnimBool(SpecialAnim::kBullehPaRB2, false);
  TriggerMovement(false);
  ableToLP = ableToLK = false;
  co_await engine::Wait(kThrowFirstWait);
  co_await WaitForIdle();
  ableToLK = ableToLP = true;
  TriggerMovement(true);
}

void Player::ThrowFightStick() {
  Record("ThrowFightStick");
  SpawnAtHands(fightStickPref, "fight stick");
}

// --- recovery cancel ---

void Player::RC() {
  Record("RC");
  doingLK = doingMK = doingMP = doingHP = doingLP = doingHK = false;
  endersDone = 0;
  // Only the stance flag: the rest of the stance is left as it is.
  nunchakuStance = false;
  SetAnimTrigger(SpecialAnim::kRC);
  if (!freezeFXPrefab.valid()) engine::Log::Info("Player: no freeze burst template");
  else if (!startMarker) engine::Log::Info("Player: no start marker for the freeze burst");
  else Instantiate(freezeFXPrefab, startMarker->transform().position());
  if (freezeManager) freezeManager->FreezeFrame(kRCFreeze);
  else engine::Log::Info("Player: no FreezeFrameManager for the recovery freeze");
}
