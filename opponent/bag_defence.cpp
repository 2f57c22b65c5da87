// The bag's answers to the fighter's moves: which guard, dodge or counter each report gets, the
// punish window, clashes, being parried, and the blocks and punishes of its own attacks.
#include <string>

#include "common/bag_names.h"
#include "common/call_record.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "common/codes.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "fight/rhythm_bar.h"
#include "opponent/attack_state2.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/audio_manager.h"
#include "presentation/flash_white.h"

namespace {
constexpr const char* kOwner = "Bag";
constexpr float kPunishedHold = 1;      // seconds the bag stays punished after its attack was punished
constexpr int kDrawEnd = 5;             // exclusive: one draw r of 0..4 per report
constexpr int kBlockBelowMedium = 3;    // r 0..2 guard a medium move, 3..4 counter
constexpr int kBlockBelowHard = 4;      // r 0..3 guard a hard move, 4 counters
constexpr float kQuickCounter = 0.01f;  // s before most counters
constexpr int kHeavyDodge = 5;
constexpr int kLastMoveCode = 12;
constexpr int kLastAttackDone = 8;
constexpr int kLightHurt = 1;  // the fighter reports a light hit: no answer
constexpr int kClearMarks = 2;          // RhythmBar.SetState: danger and broken marks off
}  // namespace

// Picks the bag's answer to a reported move. The bag gives none in obstacle mode, while the rock
// is up or while one of the listed hurt or broken states holds, so a guard can't cut into a
// reaction.
void Bag::PlayerDoingAtkType(int atkType) {
  RecordCall(calls, kOwner, "PlayerDoingAtkType", atkType);
  if (obstacleMode || rockUp || brokenRhythm || rhythmBroken || HurtBrokenJuggle || HurtGutPunchBool ||
      HurtHardWallBounceBool || HurtSlammedBool || HurtTwistBool || HurtWallBreakBool || HurtLowBool ||
      HurtLowBoolLong || HurtHighBool || HurtHighLongBool || HurtSweptBool || HurtJuggleBool) {
    return;
  }
  // Cleared before the range check below, so even a code outside 1..12 resets it.
  if (spEnemy && spEnemy->attackState2) spEnemy->attackState2->playerAttackingDoneBl = false;
  engine::Log::Info("player doing atk type: " + std::to_string(atkType));
  engine::Log::Info(std::string("time to block= ? = ") + (timeToBlock ? "True" : "False"));
  if (atkType < 1 || atkType > kLastMoveCode) return;
  // One draw decides between guard and counter for this report. With five equal results a medium
  // move is guarded 3 times in 5 and a hard one 4 in 5; r = 3 counters a medium punch but still
  // guards a hard one.
  const int r = random().Range(0, kDrawEnd);
  using namespace PlayerAtkType;
  switch (atkType) {
    case kLightPunch:
      if (!timeToBlock) return;
      firstLight = true;
      BlockHigh();
      return;
    case kLightKick:
      if (timeToBlock) BlockLow();
      return;
    case kMediumPunch:
      if (!timeToBlock) return;
      // dodgeOnTwo comes before the draw, so while it is set a medium punch is always dodged.
      if (dodgeOnTwo) {
        Dodge();
      } else if (r < kBlockBelowMedium) {
        BlockMP();
      } else if (!doingSupPunch && !doingDropKick) {
        StartCounter("DropKick", false, kQuickCounter);
      }
      return;
    // Unlike the medium punch, this is answered whether or not timeToBlock is set.
    case kMediumKick:
      if (r < kBlockBelowMedium) {
        BlockMK();
      } else if (!doingSupPunch && !doingDropKick) {
        StartCounter("SupPunch", true, kQuickCounter);
      }
      return;
    case kHardPunch:
      if (!timeToBlock) return;
      if (r < kBlockBelowHard) {
        BlockHP();
      } else if (!doingSupPunch) {
        // Uses the bag's own waitTillCounter as the delay, where the other counters use the fixed
        // short one.
        StartCounter("DropKick", false, waitTillCounter);
      }
      return;
    case kHardKick:
      if (!timeToBlock) return;
      if (r < kBlockBelowHard) {
        BlockHK();
      } else if (!doingDropKick) {
        StartCounter("SupPunch", true, kQuickCounter);
      }
      return;
    case kSpinKick:
    case kSweep:
      if (dodgeHeavies) Dodge(kHeavyDodge);
      return;
    // The second light hits guard without asking timeToBlock, and lower the firstLight mark that
    // the first light punch raised.
    case kSecondLightPunch:
      firstLight = false;
      BlockHigh();
      return;
    case kSuperMove:
      StartRoutine(BlockUntilHit());
      return;
    case kSecondLightKick:
      firstLight = false;
      BlockLow();
      return;
    default:
      BlockJumpPunch();  // code 9, which no fighter move sends
      return;
  }
}

// Passes on the end of moves 1..8 only; codes 9..12 stop here, although PlayerDoingAtkType accepts
// them.
void Bag::PlayerAtkTypeDone(int atkType) {
  RecordCall(calls, kOwner, "PlayerAtkTypeDone", atkType);
  if (rockUp || atkType < 1 || atkType > kLastAttackDone) return;
  if (spEnemy) spEnemy->PlayerAttackingDone();
}

void Bag::PlayerHurt(int i) {
  RecordCall(calls, kOwner, "PlayerHurt", i);
  if (i == kLightHurt || !spEnemy) return;
  if (rageMode) {
    spEnemy->PlayerHurtDuringRage();
  } else {
    spEnemy->PlayerGotHurt();
  }
}

// The name only labels the delayed call; low picks the move. It is captured by value because the
// call runs after this function has returned.
void Bag::StartCounter(const char* name, bool low, float delay) {
  Invoke(
      name, [this, low] { low ? SupPunch() : DropKick(); }, delay);
}

void Bag::SupPunch() { StartRoutine(CounterCor(true)); }
void Bag::DropKick() { StartRoutine(CounterCor(false)); }

// Plays one counter and keeps its doing flag up until the body is idle again. PlayerDoingAtkType
// reads these flags to avoid starting another counter on top.
engine::Routine Bag::CounterCor(bool low) {
  if (!bodyAnimator) co_return;
  BodyTrigger(low ? BagGuardParam::kCounterLow : BagGuardParam::kCounterHigh);
  const std::string_view state = low ? BagAttackState::kSupPunch : BagAttackState::kDropKick;
  // Wait for the counter's state first: the trigger may not have moved the body yet, and a body
  // still idle would end the later idle wait at once. A lost animator also ends this wait, so the
  // routine can't hang here.
  co_await engine::Until([this, state] { return !bodyAnimator || bodyAnimator->IsInState(state); });
  (low ? doingSupPunch : doingDropKick) = true;
  co_await engine::Until([this] { return BodyIdle(); });
  (low ? doingSupPunch : doingDropKick) = false;
}

// Passing false does nothing here; an open window is closed by its own timer.
void Bag::Punishable(bool open) {
  if (open) StartRoutine(PunishableCor());
}

engine::Routine Bag::PunishableCor() {
  constexpr float kPunishWindow = 2.2f;  // seconds
  PunishFramesBool = true;
  co_await engine::Wait(kPunishWindow);
  PunishFramesBool = false;
}

// Ends rage and puts its visible signs back: the flash colour and the rhythm bar's marks.
// BagAttackingCheck calls it when the punished hurt box arrives.
void Bag::PunishedFalse() {
  rageMode = false;
  if (flashWhite) flashWhite->ReturnRed();
  if (rhythmBarScr) rhythmBarScr->SetState(kClearMarks);
}

void Bag::ClashAttack(int i) {
  RecordCall(calls, kOwner, "ClashAttack", i);
  StartRoutine(ClashAttackCor(i));
}

engine::Routine Bag::ClashAttackCor(int i) {
  constexpr float kClashWait = 0.1f;
  constexpr float kOverheadClashWait = 0.14f;
  constexpr float kClashHold = 0.38f;
  std::string_view param;
  switch (i) {
    case 1: param = BagGuardParam::kClashLow; break;
    case 2: param = BagGuardParam::kClashDuff; break;
    case 3: param = BagGuardParam::kClashOverhead; break;
    // Leaves before a bool is raised, so an unknown code has nothing to lower and plays no sound.
    default: co_return;
  }
  BodyBool(param, true);
  co_await engine::Wait(i == 3 ? kOverheadClashWait : kClashWait);
  if (audioManager && audioManager->clashClipSource) audioManager->clashClipSource->Play();
  co_await engine::Wait(kClashHold);
  BodyBool(param, false);
}

void Bag::RightParryd() { StartRoutine(ParrydCor(BagGuardParam::kRightParryd)); }
void Bag::LeftParryd() { StartRoutine(ParrydCor(BagGuardParam::kLeftParryd)); }
void Bag::LowParryd() { StartRoutine(ParrydCor(BagGuardParam::kLowParryd)); }

// Shared by the three parry reactions. The routine keeps only a view of the name across its wait,
// so pass a constant that outlives it, not a temporary string.
engine::Routine Bag::ParrydCor(std::string_view param) {
  constexpr float kParriedStop = 0.03f;
  constexpr float kReel = 0.5f;
  Freeze(kParriedStop);
  BodyBool(param, true);
  co_await engine::Wait(kReel);
  BodyBool(param, false);
}

void Bag::PopOff() { BodyTrigger(BagGuardParam::kPopOff); }
void Bag::MoveBack() { BodyTrigger(BagGuardParam::kBacksway); }

// The level is only recorded; every level plays the same block sound.
void Bag::SuccesfullBlock(int levelOfAttack) {
  RecordCall(calls, kOwner, "SuccesfullBlock", levelOfAttack);
  if (audioManager) audioManager->PlayBlockSound();
}

// Raises punished with no timer to lower it, unlike AttackPunishedCor, which clears the flag after
// its hold.
void Bag::Punished() {
  RecordCall(calls, kOwner, "Punished");
  punished = true;
  if (spEnemy) spEnemy->Hurt(1);
}

void Bag::AttackPunished() {
  RecordCall(calls, kOwner, "AttackPunished");
  StartRoutine(AttackPunishedCor());
}

engine::Routine Bag::AttackPunishedCor() {
  punished = true;
  // The flag is already up when this call runs, so code reached from it sees the bag as punished.
  if (spEnemy) spEnemy->PunishAttack();
  co_await engine::Wait(kPunishedHold);
  punished = false;
}
