// The hit reactions: timed sequences that play the hurt, take the damage and hold the bag in its
// hurt state until the body is back in idle or a follow-up hit takes over.
#include <cmath>
#include <string>
#include <vector>

#include "common/bag_names.h"
#include "common/call_record.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "fight/rhythm_bar.h"
#include "fight/score.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/bar_script.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/audio_manager.h"
#include "presentation/fx_manager.h"
#include "presentation/move_cam.h"
#include "stage/drop_manager.h"

namespace {
constexpr float kFirstWait = 0.1f;    // seconds between the hit and the first idle check
constexpr float kLowHealth = 20;      // below it the obstacle phases stop
constexpr int kTwistAfterResets = 6;  // high resets before a reset turns into a twist
// Added on each high reset: from 0.6 a first reset gives 0.7 and a second 0.8, until a reset plays
// out to idle and restores the default.
constexpr float kJuggleSpeedStep = 0.1f;
constexpr float kJuggleSpeedDefault = 0.6f;
constexpr float kGrabCarryDamage = 9;  // counted toward the wall, while the grab's hit takes 11
constexpr float kGuardBrokenTime = 1.1f;
constexpr float kEndTutorialItemDelay = 1.4f;
constexpr int kEndTutorialItem = 1;  // the nunchaku refill
constexpr int kItemDrop = 1;
constexpr float kShortHurtReset = 0.2f;
constexpr float kJuggleReset = 1.2f;
constexpr float kGetBackUpTime = 2;
}  // namespace

enum SoundId { kNoSound, kHit1, kHit2, kHit3, kSwingArm, kStun };

// One row of the reaction table.
struct Bag::Reaction {
  // When true, spEnemy is told of the hurt before anything else happens.
  bool notice;
  // Raised for as long as the reaction lasts; null raises none. Older sequences poll these flags,
  // so raising one is also how a new hit makes them step aside.
  bool Bag::*flag;
  // Empty when the body should keep its current animation, as in the two no-flinch rows.
  std::string_view trigger;
  int sound;
  float freeze;  // seconds
  float meter;
  // Multiplied by playerDamage, so it is a weight and not a number of health points.
  float factor;
  int rhythm;
  // False lets the sequence run on after its own knock-out, through the wall check and the wait
  // for idle.
  bool endsAtKO;
  // Any of these raised hands the bag to the newer reaction; `lowered` then drops.
  std::vector<bool Bag::*> takeOverBy;
  // Dereferenced without a check on a hand-over, so a row with entries in takeOverBy must set it.
  bool Bag::*lowered;
  const char* takeOverLog;
  enum Extra { kNone, kTwist, kWallBounce, kSlam, kJuggle } extra;
};

namespace {
using R = Bag::Reaction;
}  // namespace

// Defined as a table so every row reads against the others.
enum ReactionId {
  // These values index Rows(), so both must keep the same order. The last two, kWallBreak and
  // kGrab, have no row and must stay behind those that do.
  kHighLight,
  kHighHeavy,
  kHighNoFlinch,
  kLowLight,
  kLowHeavy,
  kLowNoFlinch,
  kJuggle,
  kSlam,
  kSweep,
  kTwist,
  kWallBounce,
  kHardWallBounce,
  kResetHigh,
  kWallBreak,
  kGrab
};

// The rows are static because a running ReactionCor() keeps a pointer to its row across frames.
static const std::vector<Bag::Reaction>& Rows() {
  // clang-format off
  static const std::vector<Bag::Reaction> rows = {
      {true, &Bag::HurtHighBool, BagBodyParam::kHitTrigHigh, kHit1, 0.04f, 1, 1, 5, true,
       {&Bag::HurtJuggleBool, &Bag::ResetHitHighBool}, &Bag::HurtHighBool, "twice cause of herE? 2", R::kNone},
      {true, &Bag::HurtHighLongBool, BagBodyParam::kHitHeavyHigh, kHit2, 0.04f, 1, 3, 5, true,
       {&Bag::HurtJuggleBool, &Bag::ResetHitHighBool}, &Bag::HurtHighBool, "twice cause of herE? 2", R::kNone},
      {false, nullptr, {}, kNoSound, 0.04f, 1, 1, 5, true,
       {&Bag::HurtJuggleBool, &Bag::ResetHitHighBool}, &Bag::HurtHighBool, "twice cause of herE? 2", R::kNone},
      {true, &Bag::HurtLowBool, BagBodyParam::kHitTrigLow, kHit1, 0.08f, 1, 1, 5, false,
       {&Bag::HurtJuggleBool, &Bag::ResetHitHighBool}, &Bag::HurtLowBool, nullptr, R::kNone},
      {true, &Bag::HurtLowBool, BagBodyParam::kHitLow2, kHit2, 0.08f, 1, 1, 5, false,
       {&Bag::HurtJuggleBool, &Bag::ResetHitHighBool}, &Bag::HurtLowBool, nullptr, R::kNone},
      {false, &Bag::HurtLowBool, {}, kNoSound, 0.08f, 1, 1, 5, false,
       {&Bag::HurtJuggleBool, &Bag::ResetHitHighBool}, &Bag::HurtLowBool, nullptr, R::kNone},
      {true, &Bag::HurtJuggleBool, BagBodyParam::kHitJuggle, kHit3, 0.04f, 1, 5, 10, false,
       {&Bag::HurtHighBool}, &Bag::HurtJuggleBool, nullptr, R::kJuggle},
      {true, &Bag::HurtSlammedBool, BagBodyParam::kSlammed, kHit3, 0.04f, 1, 6, 10, true,
       {&Bag::HurtHighBool}, &Bag::HurtSlammedBool, nullptr, R::kSlam},
      {true, &Bag::HurtSweptBool, BagBodyParam::kHitHeavyLow, kHit2, 0.09f, 1, 5, 12, true,
       {&Bag::HurtJuggleBool, &Bag::ResetHitHighBool}, &Bag::HurtLowBool, nullptr, R::kNone},
      {true, &Bag::HurtTwistBool, BagBodyParam::kTwistKD, kHit2, 0.09f, 1.2f, 6, 14, true,
       {&Bag::HurtJuggleBool}, &Bag::HurtTwistBool, nullptr, R::kTwist},
      {true, &Bag::HurtWallBounceBool, BagBodyParam::kHitTrigMid, kHit2, 0.09f, 1.1f, 5, 12, true,
       {&Bag::HurtJuggleBool}, &Bag::HurtWallBounceBool, nullptr, R::kWallBounce},
      {true, &Bag::HurtHardWallBounceBool, BagBodyParam::kJuggle2, kHit3, 0.09f, 1, 6, 15, true,
       {&Bag::HurtJuggleBool, &Bag::ResetHitHighBool}, &Bag::HurtHardWallBounceBool, nullptr, R::kNone},
      {true, &Bag::ResetHitHighBool, BagBodyParam::kResetHitHigh, kHit3, 0.04f, 1, 2, 10, false,
       {}, nullptr, nullptr, R::kNone},
  };
  // clang-format on
  return rows;
}

// ---- shared steps ----

bool Bag::BodyIdle() const {
  // Without a body nothing can hold the bag in its hurt pose.
  return !bodyAnimator || bodyAnimator->IsInState(BagBodyState::kIdle);
}

void Bag::BodyTrigger(std::string_view name) {
  if (bodyAnimator) bodyAnimator->SetTrigger(name);
}

void Bag::BodyFloat(std::string_view name, float value) {
  if (bodyAnimator) bodyAnimator->SetFloat(name, value);
}

void Bag::Sound(int which) {
  if (!audioManager) return;
  switch (which) {
    case kHit1:
      audioManager->PlayHitSound1();
      break;
    case kHit2:
      audioManager->PlayHitSound2();
      break;
    case kHit3:
      audioManager->PlayHitSound3();
      break;
    case kSwingArm:
      audioManager->PlaySwingArmSound();
      break;
    case kStun:
      audioManager->PlayStunSound();
      break;
    default:
      break;
  }
}

void Bag::Freeze(float seconds) {
  if (fxManager) fxManager->FreezeFrame(seconds);
}

void Bag::Meter(float amount) {
  if (playerInstance) playerInstance->GainMeter(amount);
}

void Bag::AddScore() {
  if (!tutorialON && score) score->AddScore();
}

void Bag::Rhythm(int amount) {
  if (rhythmBarScr) rhythmBarScr->UpdateBar(amount);
}

// Health loses the exact product while the wall tally gets it cut to a whole number: factor 3 with
// playerDamage 1.5 takes 4.5 health and adds 4 to healthTakenAway. The tutorial leaves the tally
// alone, as its wall does not depend on it.
void Bag::TakeDamage(float factor) {
  const float damage = factor * playerDamage;
  health.CurrentVal(health.CurrentVal() - damage);
  if (!tutorialON) healthTakenAway += static_cast<int>(damage);
}

void Bag::ShowHealth() {
  if (healthBarObj) healthBarObj->Value(health.CurrentVal());
}

// Has effects besides its answer: below 20 health it sets rocket mode, and at zero or less it runs
// KOLogic(). It returns true only for the call that ran KOLogic(); a bag already knocked out gives
// false, so callers then carry on.
bool Bag::LowHealthAndKnockOut() {
  if (health.CurrentVal() < kLowHealth && spEnemy) spEnemy->SetRocketMode();
  if (health.CurrentVal() > 0 || bagKO) return false;
  KOLogic();
  return true;
}

bool Bag::Reeling() const {
  return HurtJuggleBool || HurtHardWallBounceBool || ResetHitHighBool || HurtBrokenJuggle;
}

// Three reactions have routines of their own because their steps differ; the others share
// ReactionCor() and differ only by row. The reset does have a row, but ResetHitHighCor() reads it
// directly.
void Bag::StartReaction(int which) {
  if (which == kResetHigh) {
    StartRoutine(ResetHitHighCor());
  } else if (which == kWallBreak) {
    StartRoutine(HurtWallBreakCor());
  } else if (which == kGrab) {
    StartRoutine(Hurt620Cor());
  } else {
    StartRoutine(ReactionCor(&Rows()[static_cast<std::size_t>(which)]));
  }
}

// 0 is light, 1 is heavy, and any other number gives the version without a flinch.
void Bag::StartHigh(int variant) {
  StartReaction(variant == 0 ? kHighLight : variant == 1 ? kHighHeavy : kHighNoFlinch);
}
void Bag::StartLow(int variant) {
  StartReaction(variant == 0 ? kLowLight : variant == 1 ? kLowHeavy : kLowNoFlinch);
}

// ---- the sequences ----

engine::Routine Bag::ReactionCor(const Reaction* row) {
  if (row->notice && spEnemy) spEnemy->Hurt();
  // A twist also breaks off an attack in progress, and like the wall bounce below it costs one
  // point of WallHP.
  if (row->extra == Reaction::kTwist) {
    if (doingAttack) interrupted = true;
    --WallHP;
  }
  if (row->extra == Reaction::kWallBounce) --WallHP;
  if (row->flag != nullptr) this->*(row->flag) = true;
  if (!row->trigger.empty()) BodyTrigger(row->trigger);
  AddScore();
  Sound(row->sound);
  Freeze(row->freeze);
  Meter(row->meter);
  if (spEnemy) ++spEnemy->bagAttacksTaken;
  // A slam tests for the knock-out before its own damage too, so a bag already at zero goes down
  // without losing more health. Otherwise the hit lands and the usual test follows.
  if (row->extra == Reaction::kSlam && LowHealthAndKnockOut()) co_return;
  TakeDamage(row->factor);
  if (!tutorialON) Rhythm(row->rhythm);
  ShowHealth();
  // The call must stay on the left of the && because it performs the knock-out. With the operands
  // swapped, rows whose endsAtKO is false, such as the low hits and the juggle, would never
  // trigger it.
  if (LowHealthAndKnockOut() && row->endsAtKO) co_return;
  // A juggle leaves nextHitTransition as the previous hit set it.
  if (row->extra != Reaction::kJuggle) WallCheck();
  // The trigger needs time to move the body out of idle. Without this wait the first check could
  // still see idle and end the reaction at once.
  co_await engine::Wait(kFirstWait);
  while (true) {
    // Idle is tested before the take-over flags, and it clears them all; a sequence that finds the
    // body idle therefore ends the whole hurt state. With no animator this happens on the first
    // check.
    if (BodyIdle()) {
      IdleOutOfHurt();
      co_return;
    }
    for (bool Bag::*by : row->takeOverBy) {
      if (!(this->*by)) continue;
      // The newer hit runs its own reaction; this one only steps aside.
      if (row->takeOverLog != nullptr && by == &Bag::HurtJuggleBool) engine::Log::Info(row->takeOverLog);
      // Stepping aside skips IdleOutOfHurt(), so HurtDone() is left to the newer sequence, which
      // is still holding the bag.
      this->*(row->lowered) = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// Raises the juggle speed first, then either turns into a twist, once juggleCount reaches 6, or
// plays the reset hit. The twist branch leaves before damage, score and rhythm, since the twist's
// own sequence applies those.
engine::Routine Bag::ResetHitHighCor() {
  juggleSpeed += kJuggleSpeedStep;
  BodyFloat(BagBodyParam::kJuggleSpeed, juggleSpeed);
  if (spEnemy) spEnemy->Hurt();
  if (juggleCount >= kTwistAfterResets) {
    StartReaction(kTwist);
    co_return;
  }
  const Reaction& row = Rows()[kResetHigh];
  ResetHitHighBool = true;
  BodyTrigger(row.trigger);
  AddScore();
  Sound(row.sound);
  Freeze(row.freeze);
  Meter(row.meter);
  if (spEnemy) ++spEnemy->bagAttacksTaken;
  TakeDamage(row.factor);
  if (!tutorialON) Rhythm(row.rhythm);
  ShowHealth();
  // The result is ignored on purpose of the flow: after a knock-out the routine still has to wait
  // for idle and clear its flags.
  LowHealthAndKnockOut();
  WallCheck();
  co_await engine::Wait(kFirstWait);
  // Unlike the other sequences, this one also waits for isAttacking to drop. A high hit arriving
  // meanwhile takes over and leaves juggleSpeed raised, so the next reset builds on it.
  while (!BodyIdle() || isAttacking) {
    if (HurtHighBool) {
      ResetHitHighBool = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
  // Only the field is restored here; the body's parameter is written by the next reset, which
  // would send 0.7.
  juggleSpeed = kJuggleSpeedDefault;
  IdleOutOfHurt();
}

// The hit that goes through the wall. Bag and camera start moving before the damage is dealt, so
// both the knock-out path and the normal one must call StageAdvance() to keep the stage in step
// with them.
engine::Routine Bag::HurtWallBreakCor() {
  if (!tutorialON) ++wallBreaksForChallenge;
  if (spEnemy) spEnemy->Hurt();
  HurtWallBounceBool = true;
  BodyTrigger(BagBodyParam::kWallBreak);
  moveTestMO(speedWallBreak);
  if (cameraToMove) cameraToMove->moveCameraToMarker();
  AddScore();
  Sound(kHit2);
  Freeze(timeToFreeze2);
  if (fxManager) fxManager->SpawnPlanksStageTransition();
  Meter(1.2f);
  if (spEnemy) ++spEnemy->bagAttacksTaken;
  TakeDamage(9);
  if (!tutorialON) Rhythm(10);
  ShowHealth();
  if (LowHealthAndKnockOut()) {
    // The bag and camera have already moved a slot: the stage must follow them.
    StageAdvance();
    nextHitTransition = false;
    co_return;
  }
  WallCheck();
  StageAdvance();
  co_await engine::Wait(kFirstWait);
  while (true) {
    if (BodyIdle()) {
      IdleOutOfHurt();
      // WallCheck() may have set this again from the same damage tally; clearing it keeps the next
      // hit from being taken for another wall break.
      nextHitTransition = false;
      co_return;
    }
    if (HurtJuggleBool) {
      HurtWallBounceBool = false;
      engine::Log::Info("twice cause of herE?");
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// WallHP is refilled and then lowered by one. As defaultWallHP is the starting value plus one, a
// start of 3 gives 4 during StageLogic() and 3 afterwards, if StageLogic() leaves it alone.
// AddScore() here comes on top of the one in HurtWallBreakCor(), so a break scores twice.
void Bag::StageAdvance() {
  WallHP = defaultWallHP;
  AddScore();
  ++currentStage;
  ++currentStageX;
  ++currentStageN;
  StageLogic();
  --WallHP;
}

// Applies no damage, health display or knock-out test itself. It only adds the grab's share to the
// wall tally: with playerDamage 2 that is 18.
engine::Routine Bag::Hurt620Cor() {
  if (spEnemy) spEnemy->Hurt();
  Hurt620 = true;
  BodyTrigger(BagBodyParam::kGrabbed620);
  AddScore();
  Sound(kSwingArm);
  Freeze(timeToFreeze2);
  if (spEnemy) ++spEnemy->bagAttacksTaken;
  if (!tutorialON) {
    Rhythm(12);
    healthTakenAway += static_cast<int>(kGrabCarryDamage * playerDamage);
  }
  WallCheck();
  co_await engine::Wait(kFirstWait);
  while (true) {
    if (BodyIdle()) {
      IdleOutOfHurt();
      co_return;
    }
    if (HurtJuggleBool || ResetHitHighBool) {
      Hurt620 = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// Ends the hurt state for every sequence at once, not just the caller's flag. A new hurt flag has
// to join this list or it would outlive the reaction. HurtDone() comes last, so spEnemy finds the
// flags already down.
void Bag::IdleOutOfHurt() {
  juggleUpCount = 0;
  for (bool Bag::*flag :
       {&Bag::hurtBl, &Bag::HurtSlammedBool, &Bag::HurtWallBounceBool, &Bag::HurtHardWallBounceBool,
        &Bag::HurtWallBreakBool, &Bag::HurtJuggleBool, &Bag::ResetHitHighBool, &Bag::HurtTwistBool,
        &Bag::HurtSweptBool, &Bag::HurtHighBool, &Bag::HurtHighLongBool, &Bag::HurtLowBool,
        &Bag::HurtLowBoolLong}) {
    this->*flag = false;
  }
  // A grab that played out ends here too, or every later jab would read as a reset.
  Hurt620 = false;
  if (spEnemy) spEnemy->HurtDone();
}

// ---- resets ----

engine::Routine Bag::ResetHurtAnimBased() {
  // Does not wait for the body to leave idle first, so it suits a call made when the reaction is
  // already playing; ResetHurtBlAtIdle() covers the case where the trigger was only just set.
  co_await engine::Until([this] { return BodyIdle(); });
  hurtBl = false;
  if (spEnemy) spEnemy->HurtDone();
}

engine::Routine Bag::ResetHurtBlAtIdle() {
  // The trigger is taken on a later animation pass; until then the body still reads as idle.
  co_await engine::Until([this] { return !bodyAnimator || !BodyIdle(); });
  co_await engine::Until([this] { return BodyIdle(); });
  hurtBl = false;
}

engine::Routine Bag::GuardBrokenCor() {
  co_await engine::Wait(kGuardBrokenTime);
  guardBroken = false;
}

void Bag::ResetHitHigh() {
  doingSupPunch = false;
  StartReaction(kResetHigh);
}

void Bag::HurtLowReset(float resetTime) { StartRoutine(HurtLowResetCor(resetTime)); }
engine::Routine Bag::HurtLowResetCor(float resetTime) {
  co_await engine::Wait(resetTime);
  hurtBl = false;
  HurtLowBool = false;
}

void Bag::ResetHurtBool() { StartRoutine(ResetHurtBoolCor()); }
engine::Routine Bag::ResetHurtBoolCor() {
  co_await engine::Wait(kShortHurtReset);
  hurtBl = false;
}

void Bag::ResetJuggle() { StartRoutine(ResetJuggleCor()); }
engine::Routine Bag::ResetJuggleCor() {
  co_await engine::Wait(kJuggleReset);
  hurtBl = false;
  JuggleState = false;
}

void Bag::GetBackUp() { StartRoutine(GetBackUpCor()); }
engine::Routine Bag::GetBackUpCor() {
  if (bodyAnimator) bodyAnimator->SetBool(BagBodyParam::kGetBackUp, true);
  co_await engine::Wait(kGetBackUpTime);
  if (bodyAnimator) bodyAnimator->SetBool(BagBodyParam::kGetBackUp, false);
}

void Bag::ChangeHurtSpeed() { StartRoutine(ChangeHurtSpeedCor(0.15f, 0.46f)); }
void Bag::ChangeHurtSpeed2() { StartRoutine(ChangeHurtSpeedCor(0.65f, 0.36f)); }
// Slows the hurt to a quarter, stops it, then restores it. The first variant takes 0.15 + 0.46 =
// 0.61 s and the second 0.65 + 0.36 = 1.01 s. juggleSpeed returns to the default, so any steps
// gained from resets are lost.
engine::Routine Bag::ChangeHurtSpeedCor(float firstWait, float secondWait) {
  HurtSpeed(0.25f);
  juggleSpeed = 0.25f;
  co_await engine::Wait(firstWait);
  HurtSpeed(0);
  juggleSpeed = 0;
  co_await engine::Wait(secondWait);
  HurtSpeed(1);
  juggleSpeed = kJuggleSpeedDefault;
}

// ---- knock-out, items and the wall ----

void Bag::SpawnItem() {
  if (dropManager) dropManager->SpawnItem(kItemDrop);
}

void Bag::SpawnEndTutorialItem() { StartRoutine(SpawnEndTutorialItemCor()); }
engine::Routine Bag::SpawnEndTutorialItemCor() {
  co_await engine::Wait(kEndTutorialItemDelay);
  if (dropManager) dropManager->SpawnSpecificItem(kEndTutorialItem);
}

// Recomputed on each call, so it can clear the flag as well as set it. The comparison is strict:
// with a threshold of 70, a tally of 70 holds the wall and 71 lets the next hit break it. In the
// tutorial breakOutTutorial alone decides.
void Bag::WallCheck() {
  nextHitTransition = tutorialON ? breakOutTutorial : wallBreakHealthAmnt < healthTakenAway;
}

// Changes stage without a hit: no damage, score or hurt flag, and WallHP is not refilled here.
void Bag::WallPassage() {
  if (!tutorialON) ++wallBreaksForChallenge;
  if (fxManager) fxManager->SpawnPlanksStageTransition();
  ++currentStage;
  ++currentStageX;
  ++currentStageN;
  StageLogic();
  moveTestMO(speedWallBreak);
  if (cameraToMove) cameraToMove->moveCameraToMarker();
  nextHitTransition = false;
}
