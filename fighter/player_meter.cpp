// The EX meter: three bars of 100 points, their HUD covers, the automatic gain, and the two meter
// moves the yin-yang button chooses between, be-water and the super.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/call_record.h"
#include "common/codes.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_special_names.h"
#include "opponent/bag.h"
#include "presentation/fx_manager.h"

namespace {
constexpr int kBarPoints = 100;
constexpr int kFullMeter = 300;
constexpr float kGainPerMultiplier = 10;
constexpr float kAutoGainWait = 2;  // s between the automatic points
constexpr int kAutoGainPoints = 1;
constexpr int kWaterCost = 100;
constexpr int kShuiDrainRate = 1;  // the HUD bar drains a tenth a second: ten seconds of be-water
constexpr float kWaterChargeSpeed = 4;
constexpr float kNormalChargeSpeed = 1.2f;
constexpr float kActivationWindow = 0.02f;  // s `activatedWater` cuts the running normals
constexpr float kFreezeBurstTime = 1;
constexpr float kSuperHold = 1.2f;  // s the bag's hurt animations stand still
constexpr int kLeaveStanceQuietly = 1;  // `NormalStance` argument: no "RC" trigger
}  // namespace

// --- gains ---

bool Player::AddMeter(std::int64_t points) {
  const std::int64_t sum = std::int64_t{exMeter} + points;
  if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
    engine::Log::Info("Player: meter change " + std::to_string(points) + " out of range, refused");
    return false;
  }
  exMeter = static_cast<int>(sum);
  return true;
}

void Player::SetFullEX(bool on) {
  if (uiManager) uiManager->fullEX = on;
}

void Player::GainMeter(float multiplier) {
  RecordCall(calls, "Player", "GainMeter", multiplier);
  // In single precision, as the multiplier is stored: 0.7 gives 7 points, not 6.
  const double gain = std::trunc(static_cast<double>(multiplier * kGainPerMultiplier));
  if (!std::isfinite(gain) || gain > std::numeric_limits<int>::max() || gain < std::numeric_limits<int>::min()) {
    engine::Log::Info("Player: meter multiplier " + std::to_string(multiplier) + " refused");
    return;
  }
  if (exMeter < kFullMeter) {
    if (!AddMeter(static_cast<std::int64_t>(gain))) return;
    UpdateExBar();
    if (exMeter < kFullMeter) return;
  }
  exMeter = kFullMeter;
  SetFullEX(true);
  UpdateExBar();
}

engine::Routine Player::AutoGainMeter() {
  Note("AutoGainMeter");
  for (;;) {
    co_await engine::Wait(kAutoGainWait);
    if (exMeter < kFullMeter) {
      AddMeter(kAutoGainPoints);
      UpdateExBar();
    }
    if (exMeter >= kFullMeter) {
      exMeter = kFullMeter;
      SetFullEX(true);
      UpdateExBar();
    }
    co_await engine::NextFrame();
  }
}

// --- the bars ---

void Player::SetExBarAnim(const engine::Ref<engine::Animator>& bar, bool full) {
  if (!bar) return;
  if (full) bar->SetTrigger(SpecialAnim::kFullEx);
  bar->SetBool(SpecialAnim::kExFull, full);
}

void Player::SetCover(const engine::Ref<engine::Image>& image, float cover) {
  if (image) image->SetFillAmount(cover);
}

void Player::UpdateExBar() {
  Note("UpdateExBar");
  const int m = exMeter;
  int fullBars = 0;
  if (m >= kFullMeter) {
    exBarAmount1 = exBarAmount2 = exBarAmount3 = 0;
    fullBars = 3;
  } else if (m >= 2 * kBarPoints) {
    exBarAmount1 = exBarAmount2 = 0;
    exBarAmount3 = 1 - static_cast<float>(m % (2 * kBarPoints)) / kBarPoints;
    fullBars = 2;
  } else if (m >= kBarPoints) {
    exBarAmount1 = 0;
    exBarAmount2 = 1 - static_cast<float>(m % kBarPoints) / kBarPoints;
    exBarAmount3 = 1;
    fullBars = 1;
  } else {
    // A negative meter (the quick-action super) covers more than the bar; the image clamps it.
    exBarAmount1 = 1 - static_cast<float>(m) / kBarPoints;
    exBarAmount2 = exBarAmount3 = 1;
  }
  SetExBarAnim(exBar1Anim, fullBars >= 1);
  SetExBarAnim(exBar2Anim, fullBars >= 2);
  SetExBarAnim(exBar3Anim, fullBars >= 3);
  SetFullEX(fullBars == 3);
  switch (currentToDrainBar) {
    case 1:
      SetCover(exBar1, exBarAmount1);
      SetCover(exBar2, exBarAmount2);
      SetCover(exBar3, exBarAmount3);
      break;
    case 2:
      SetCover(exBar2, exBarAmount1);
      SetCover(exBar3, exBarAmount2);
      SetCover(exBar1, exBarAmount3);
      break;
    case 3:
      SetCover(exBar3, exBarAmount1);
      SetCover(exBar1, exBarAmount2);
      SetCover(exBar2, exBarAmount3);
      break;
    default:
      break;
  }
}

// --- yin-yang button ---

void Player::YinYang() {
  Record("YinYang");
  // A beaten fighter keeps `controlsBool` behind the end screen, so the knock-out is tested here
  // too: otherwise a full meter would still play the super there.
  if (exMeter == kFullMeter && !ControlsLocked()) {
    Super();
    return;
  }
  YinYangBtn();
}

void Player::YinYangBtn() {
  if (exMeter < kBarPoints || ControlsLocked()) return;
  ExMove();
  TutorialReport(TutorialAction::kYinYang);
}

void Player::ExMove() {
  const bool free = !jumping && !grabbed && !inSpecial && !doingDP && !doingNormal && !doingSpecial &&
                    !nunchakuStance && !shielded;
  const bool cancelling = (doingNormal || doingSpecial || doingParry || inSpecial) && shuiCancelable && !grabbed;
  if (free || cancelling) StartRoutine(ActivateWater());
}

// --- be-water ---

engine::Routine Player::ActivateWater() {
  Record("ActivateWater");
  ableToRisingP = true;
  activatedWater = true;
  ableToLP = ableToLK = false;
  TriggerMovement(true);
  doingTwistSweep = doingTwist = doingTwistKick = twisting = twistFollowUp = twistKickWindow = false;
  SetAllAtksBool(false);
  if (freezeFX) freezeFX->SetActive(true);
  else engine::Log::Info("Player: no freeze burst to show");
  if (inVSMode) {
    if (bag) bag->ActivateShui();
    else engine::Log::Info("Player: no bag to slow for be-water");
  }
  DrainWater();
  UpdateExBar();
  SetAnimTrigger(SpecialAnim::kRC);
  beWater = true;
  if (fxManager) fxManager->BeWater = true;
  if (waterGlowSpr) waterGlowSpr->SetEnabled(true);
  speedToChargeHeavy = kWaterChargeSpeed;
  // The burst object is held by a Ref, so one that goes away meanwhile is only skipped.
  engine::Ref<engine::Object> burst = freezeFX;
  co_await engine::Wait(kActivationWindow);
  ableToLK = ableToLP = true;
  activatedWater = false;
  co_await engine::Wait(kFreezeBurstTime);
  if (burst) burst->SetActive(false);
}

void Player::DrainWater() {
  AddMeter(-kWaterCost);
  UpdateExBar();
  if (uiManager) uiManager->SwitchShuiBar(kShuiDrainRate);
  else engine::Log::Info("Player: no UIManager for the shui bar; be-water will not end by itself");
}

void Player::ShuiDone() {
  Record("ShuiDone");
  beWater = false;
  speedToChargeHeavy = kNormalChargeSpeed;
  if (fxManager) fxManager->BeWater = false;
  if (waterGlowSpr) waterGlowSpr->SetEnabled(false);
}

// --- super ---

void Player::BagHurtSpeed(float speed) {
  if (!inVSMode) return;
  if (bag) bag->HurtSpeed(speed);
  else engine::Log::Info("Player: no bag for the hurt speed");
}

// Also the quick action's entry, which tests no meter: the points go below 0 if they must.
void Player::Super() {
  Record("Super");
  StartRoutine(SuperMove());
  TutorialReport(TutorialAction::kSuperMove);
}

engine::Routine Player::SuperMove() {
  const bool comboSpecialBefore = EnterMeterMove();
  ableComboSpecial = false;
  if (inVSMode) {
    if (bag) bag->PlayerDoingAtkType(PlayerAtkType::kSuperMove);
    else engine::Log::Info("Player: no bag to tell of the super");
  }
  inSpecial = doingSuper = true;
  BagHurtSpeed(0);
  AddMeter(-kFullMeter);
  UpdateExBar();
  if (nunchakuStance) NormalStance(kLeaveStanceQuietly);
  if (fxManager) fxManager->DarkScreen();
  else engine::Log::Info("Player: no FXManager to darken the screen");
  SetAnimTrigger(SpecialAnim::kSuper);
  co_await engine::Wait(kSuperHold);
  BagHurtSpeed(1);
  co_await WaitForIdle();
  LeaveMeterMove(comboSpecialBefore);
}

bool Player::EnterMeterMove() {
  TriggerMovement(false);
  TurnOffAllAbleTos();
  doingTwistKick = doingTwistSweep = doingTwist = false;
  return ableComboSpecial;
}

void Player::LeaveMeterMove(bool comboSpecialBefore) {
  doingSuper = inSpecial = false;
  TriggerMovement(true);
  ableToLP = ableToLK = true;
  ableComboSpecial = comboSpecialBefore;
}
