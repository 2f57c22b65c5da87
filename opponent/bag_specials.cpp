// The fighter's specials on the bag and its stone armour.
#include <array>

#include "common/bag_names.h"
#include "common/call_record.h"
#include "common/codes.h"
#include "engine/core/log.h"
#include "fight/score.h"
#include "opponent/bag.h"
#include "opponent/bag_sprite_change.h"
#include "opponent/bar_script.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/audio_manager.h"
#include "presentation/fx_manager.h"

namespace {
// Carries out what special hits do to the bag. HurtDemon takes one numbered hit at a time and
// costs health only on the last one, while ActivateShui slows the hurt animations in timed steps
// if the bag is already being hurt. Damage to the stone armour goes through HurtStoned into
// rockHealth, apart from the bag's own health, and StoneBreak ends the armour once that is used
// up. Audio and effects calls are skipped where their manager is absent.
constexpr const char* kOwner = "Bag";
constexpr int kDemonLastHit = 8;
constexpr float kDemonLastDamage = 40;  // flat, whatever the fighter's multiplier
constexpr float kDemonFlagTime = 2;     // seconds
constexpr int kAfterStoneSpecial = 2;
constexpr int kBackToMainAttack = 5;
constexpr float kShuiSlow = 0.1f;
constexpr float kShuiMid = 0.4f;
constexpr float kShuiSlowTime = 0.2f;
constexpr float kShuiMidTime = 0.4f;
constexpr float kHurtSpeedDefault = 1;
constexpr float kJuggleSpeedDefault = 0.6f;
}  // namespace

void Bag::HurtDemon(int i) {
  RecordCall(calls, kOwner, "HurtDemon", i);
  hurtDemon = true;
  // Hit 1 takes the low trigger, hits 3, 5 and 7 the heavy one with the second sound, and 2, 4 and
  // 6 the high one. A number outside 1 to 8 plays nothing but still sets the flag and the
  // challenge mark.
  if (i >= 1 && i < kDemonLastHit) {
    const bool low = i == 1;
    const bool heavy = i % 2 == 1 && !low;
    BodyTrigger(low     ? BagBodyParam::kHitTrigLow
                : heavy ? BagBodyParam::kHitHeavyHigh
                        : BagBodyParam::kHitTrigHigh);
    if (audioManager) heavy ? audioManager->PlayHitSound2() : audioManager->PlayHitSound1();
    if (score) score->AddDemonScore();
  } else if (i == kDemonLastHit) {
    BodyTrigger(BagBodyParam::kHitJuggle);
    if (audioManager) audioManager->PlayHitSound3();
    if (score) score->AddDemonScore();
    health.CurrentVal(health.CurrentVal() - kDemonLastDamage);
    healthTakenAway += static_cast<int>(kDemonLastDamage);
    ShowHealth();
    LowHealthAndKnockOut();
  }
  Invoke(
      "SetDemonFalse", [this] { SetDemonFalse(); }, kDemonFlagTime);
  demonLandedForChallenge = 1;
}

void Bag::SetDemonFalse() { hurtDemon = false; }

void Bag::ActivateShui() {
  RecordCall(calls, kOwner, "ActivateShui");
  const bool hurting = HurtHighBool || HurtLowBool || HurtHighLongBool || HurtLowBoolLong || HurtSweptBool ||
                       HurtJuggleBool || HurtSlammedBool || ResetHitHighBool || HurtTwistBool ||
                       HurtHardWallBounceBool || HurtWallBreakBool || HurtWallBounceBool;
  if (hurting) StartRoutine(ShuiCor());
}

// The whole slow-down lasts 0.6 seconds: speed 0.1 for 0.2 s, 0.4 for 0.4 s, then the defaults, 1
// for hurts and 0.6 for juggles.
engine::Routine Bag::ShuiCor() {
  BodyFloat(BagBodyParam::kHurtSpeed, kShuiSlow);
  BodyFloat(BagBodyParam::kJuggleSpeed, kShuiSlow);
  co_await engine::Wait(kShuiSlowTime);
  BodyFloat(BagBodyParam::kHurtSpeed, kShuiMid);
  BodyFloat(BagBodyParam::kJuggleSpeed, kShuiMid);
  co_await engine::Wait(kShuiMidTime);
  BodyFloat(BagBodyParam::kHurtSpeed, kHurtSpeedDefault);
  BodyFloat(BagBodyParam::kJuggleSpeed, kJuggleSpeedDefault);
}

void Bag::HurtSpeed(float value) {
  RecordCall(calls, kOwner, "HurtSpeed", value);
  hurtSpeed = value;
  BodyFloat(BagBodyParam::kHurtSpeed, value);
}

// The height only picks the log text; both cost playerDamage.
void Bag::HurtStoned(bool high) {
  Meter(1);
  engine::Log::Info(high ? "hurt high stoned" : "hurt low stoned");
  if (audioManager) audioManager->PlayStoneHurt();
  rockHealth.CurrentVal(rockHealth.CurrentVal() - playerDamage);
  if (healthBarObj) healthBarObj->RockHealthValue(rockHealth.CurrentVal());
  AddScore();
  // Tested after the bar is updated, so the bar has the final value before StoneBreak runs;
  // exactly zero counts as broken.
  if (rockHealth.CurrentVal() <= 0) StoneBreak();
}

void Bag::StoneBreak() {
  RecordCall(calls, kOwner, "StoneBreak");
  if (fxManager) {
    fxManager->StoneBreak();
    fxManager->SetStoned(false);
  }
  if (audioManager) audioManager->PlayStoneBroken();
  SetOverlapGraphics(BagTypeCode::kRock);
  rockUp = false;
  GuardBreak();
  if (spEnemy) {
    spEnemy->WaitForNextSpecial(kAfterStoneSpecial);
    spEnemy->ChangeBagTypeAndState(kBackToMainAttack);
  }
  if (bagSprites) bagSprites->ChangeSprites(BagTypeCode::kRock);
  RhythmBroken();
}
