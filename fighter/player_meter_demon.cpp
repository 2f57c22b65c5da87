// The demon finisher: the digit code the fighter types during the demon rhythm break, and the
// eight-hit finisher a perfect tap with the code starts.
#include <string>

#include "common/codes.h"
#include "engine/core/log.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "fighter/player_special_names.h"
#include "opponent/bag.h"
#include "presentation/fx_manager.h"

namespace {
constexpr int kDemonCode = 1677;         // punch, punch, swipe right, kick (read from the units up)
constexpr int kDemonCodeAndPunch = 71677;
constexpr int kFirstDemonHit = 1;
constexpr int kLastDemonHit = 8;
constexpr float kDemonHold = 1.2f;       // s the bag's hurt animations stand still
constexpr int kLeaveStanceQuietly = 1;

// The water spark that hits 3, 5, 7 and 8 show, by anchor; 0 for none.
int SparkForHit(int i) {
  switch (i) {
    case 3: return HitPoint::kLow;
    case 5: return HitPoint::kHigh;
    case 7: return HitPoint::kMid;
    case 8: return HitPoint::kHigh;
    default: return 0;
  }
}
}  // namespace

void Player::SetDemonInputs(int _input) {
  Record("SetDemonInputs", _input);
  // The same bounded append as the fighter's own inputs: a caller's digit cannot overflow it.
  AddDemonDigit(_input);
}

engine::Routine Player::CheckDemonInputs() {
  Record("CheckDemonInputs");
  for (;;) {
    if (!recordingDemon) {
      demonInputArrayNr = 0;
      co_return;
    }
    if (demonInputArrayNr == kDemonCode) {
      if (activeBA) activeBA->TurnColliderOn(true);
      else engine::Log::Info("Player: no ActiveBusass to open the demon tap zone");
      demonRequirements = true;
    }
    if (demonInputArrayNr == kDemonCodeAndPunch) demonRequirements = true;
    co_await engine::NextFrame();
  }
}

void Player::Demon() {
  Record("Demon");
  StartRoutine(DemonCor());
}

engine::Routine Player::DemonCor() {
  Record("DemonCor");
  const bool comboSpecialBefore = EnterMeterMove();
  doingSuper = true;
  ableComboSpecial = false;
  inSpecial = true;
  BagHurtSpeed(0);
  if (nunchakuStance) NormalStance(kLeaveStanceQuietly);
  if (fxManager) fxManager->DemonScreen();
  else engine::Log::Info("Player: no FXManager for the demon screen");
  SetAnimTrigger(SpecialAnim::kDemon);
  co_await engine::Wait(kDemonHold);
  BagHurtSpeed(1);
  co_await engine::NextFrame();
  while (!SpecialIdle()) {
    ableComboSpecial = false;
    co_await engine::NextFrame();
  }
  LeaveMeterMove(comboSpecialBefore);
}

void Player::DemonHits(int i) {
  Record("DemonHits", i);
  if (i < kFirstDemonHit || i > kLastDemonHit) return;
  if (bag) bag->HurtDemon(i);
  else engine::Log::Info("Player: no bag for demon hit " + std::to_string(i));
  if (const int spark = SparkForHit(i); spark != 0) {
    if (fxManager) fxManager->ShuiHitFX(spark);
    else engine::Log::Info("Player: no FXManager for the demon spark");
  }
}
