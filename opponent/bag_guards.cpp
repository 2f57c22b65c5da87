// The bag's timed guards and dodges. Each report starts its own sequence; overlapping ones each
// clear the bools they own and each tell the state machine when they are done.
#include "common/bag_names.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"

namespace {
using namespace BagGuardParam;
// Raises and lowers the bag's guard and dodge poses for set times through bools, floats and
// triggers on the body animator. The block methods pick a Guard value and start GuardCor, which
// raises the matching bool, waits, lowers it and then calls BlockingDone on spEnemy; DodgeCor and
// BlockUntilHit end in the same call. The routines share the same animator bools and do not cancel
// one another. The Off methods, BlockingFalse and the Invoke-based releases only touch bools and
// report nothing.
enum Guard { kHigh, kLow, kMP, kMK, kHP, kHK, kJP };
constexpr float kHighShortHold = 0.46f;  // s, the first light punch
constexpr float kHighLongExtra = 0.36f;  // s more for the second light punch
constexpr float kLowHold = 0.5f;
constexpr float kMediumHold = 0.34f;
constexpr float kHardPunchHold = 0.4f;
constexpr float kHardKickHold = 0.5f;
constexpr float kJumpPunchHold = 0.44f;
constexpr float kBlockAllHold = 3.8f;
constexpr float kDodgeHold = 0.5f;
constexpr float kHeavyDodgeHold = 0.6f;
constexpr float kSlowDodge = 0.8f;
constexpr float kHardBlockSpeed = 0.7f;
constexpr int kLightRhythm = 2;
constexpr int kMediumRhythm = 3;
constexpr int kHardRhythm = 4;
constexpr float kRegenStart = 4;
constexpr float kResetHighAfter = 0.2f;
}  // namespace

void Bag::BodyBool(std::string_view name, bool value) {
  if (bodyAnimator) bodyAnimator->SetBool(name, value);
}

// In rage a block leaves the rhythm alone; outside it the amount goes straight to Rhythm.
void Bag::GuardRhythm(int amount) {
  if (!rageMode) Rhythm(amount);
}

void Bag::BlockHigh() {
  StartRoutine(GuardCor(kHigh));
  // This comes after the start so that it can undo the bool GuardCor raises before its first wait.
  // The routine itself keeps running and still reports when its time is up.
  if (gotHitLow) BodyBool(kBlockingHigh, false);
}
void Bag::BlockLow() {
  StartRoutine(GuardCor(kLow));
  if (gotHitHigh) BodyBool(kBlockingLow, false);
}
void Bag::BlockJumpPunch() {
  StartRoutine(GuardCor(kJP));
  if (gotHitLow) BodyBool(kBlockingHigh, false);
}
void Bag::BlockMP() { StartRoutine(GuardCor(kMP)); }
void Bag::BlockMK() { StartRoutine(GuardCor(kMK)); }
void Bag::BlockHP() { StartRoutine(GuardCor(kHP)); }
void Bag::BlockHK() { StartRoutine(GuardCor(kHK)); }

engine::Routine Bag::GuardCor(int which) {
  switch (which) {
    case kHigh: {
      GuardRhythm(kLightRhythm);
      BodyBool(kBlockingHigh, true);
      BodyBool(kBlockingLow, false);
      co_await engine::Wait(kHighShortHold);
      // firstLight is read after the first wait, so a change during those 0.46 s still counts. The
      // copy then fixes the choice for the rest of the routine: true ends the guard at 0.46 s,
      // false adds 0.36 s for 0.82 s in all.
      const bool shortHold = firstLight;
      if (!shortHold) co_await engine::Wait(kHighLongExtra);
      BodyBool(kBlockingHigh, false);
      // Only a short hold uses up the flag, so the next high guard is a long one unless firstLight
      // is set again.
      if (shortHold) firstLight = false;
      break;
    }
    case kLow:
      BodyBool(kBlockingLow, true);
      BodyBool(kBlockingHigh, false);
      GuardRhythm(kLightRhythm);
      co_await engine::Wait(kLowHold);
      BodyBool(kBlockingLow, false);
      BodyBool(kBlockingLow2, false);
      break;
    case kMP:
      BodyBool(kBlockingHigh, false);
      GuardRhythm(kMediumRhythm);
      BodyBool(kSecondHighBl, true);
      BodyBool(kBlockingLow, false);
      co_await engine::Wait(kMediumHold);
      BodyBool(kSecondHighBl, false);
      BodyFloat(BagBodyParam::kTransitionSpeed, 1);
      break;
    case kMK:
      BodyBool(kSecondLowBl, true);
      BodyBool(kBlockingLow, false);
      BodyBool(kBlockingHigh, false);
      GuardRhythm(kMediumRhythm);
      co_await engine::Wait(kMediumHold);
      BodyBool(kSecondLowBl, false);
      BodyFloat(BagBodyParam::kTransitionSpeed, 1);
      break;
    case kHP:
      BodyBool(kSecondHighBl, false);
      // The slower block animation belongs to this case alone, so the speed must go back to 1
      // after the hold or later blocks would play at 0.7 too.
      BodyFloat(kBlockAnimSpeed, kHardBlockSpeed);
      BodyBool(kBlockingHigh, true);
      BodyBool(kBlockingLow, false);
      GuardRhythm(kHardRhythm);
      co_await engine::Wait(kHardPunchHold);
      BodyBool(kBlockingHigh, false);
      BodyBool(kSecondHighBl, false);
      BodyFloat(kBlockAnimSpeed, 1);
      BodyFloat(BagBodyParam::kTransitionSpeed, 1);
      break;
    case kHK:
      BodyBool(kBlockingLow, true);
      BodyBool(kBlockingHigh, false);
      GuardRhythm(kHardRhythm);
      co_await engine::Wait(kHardKickHold);
      BodyBool(kBlockingLow, false);
      BodyFloat(BagBodyParam::kTransitionSpeed, 1);
      break;
    // kJP lands here, as would any number without a case. This guard leaves the rhythm untouched.
    default:
      BodyBool(kBlockingHigh, true);
      BodyBool(kBlockingLow, false);
      co_await engine::Wait(kJumpPunchHold);
      BodyBool(kBlockingHigh, false);
      break;
  }
  // Every case breaks to this point, so a guard that runs to its end reports exactly once,
  // whichever kind it was.
  if (spEnemy) spEnemy->BlockingDone();
}

// The hold is purely timed: nothing in the body looks for a hit, and it lasts 3.8 s. If
// BlockingFalse lowers the bool earlier, the wait still runs out and BlockingDone is still sent.
engine::Routine Bag::BlockUntilHit() {
  BodyBool(kBlockingAll, true);
  co_await engine::Wait(kBlockAllHold);
  BodyBool(kBlockingAll, false);
  if (spEnemy) spEnemy->BlockingDone();
  startingRegenSpeed = kRegenStart;
}

void Bag::BlockAllMethodPrime() { StartRoutine(BlockUntilHit()); }
void Bag::BlockHighOff() { BodyBool(kBlockingHigh, false); }
void Bag::BlockLowOff() { BodyBool(kBlockingLow, false); }

// Lowers the poses only. Guard routines already waiting go on, and each still calls BlockingDone
// at its own time.
void Bag::BlockingFalse() {
  for (std::string_view name : {kBlockingHigh, kBlockingLow, kBlockingAll, kSecondLowBl, kSecondHighBl})
    BodyBool(name, false);
}

void Bag::Dodge() { StartRoutine(DodgeCor(0)); }
void Bag::Dodge(int kind) {
  constexpr int kSwayKind = 3;
  constexpr int kHeavyKind = 5;
  // Any other kind, 0 included, starts no routine, so no BlockingDone follows; the plain sway is
  // reached through Dodge().
  if (kind == kSwayKind || kind == kHeavyKind) StartRoutine(DodgeCor(kind));
}

// Kind 0 is the medium punch's sway; 3 a slower sway; 5 the heavy dodge.
engine::Routine Bag::DodgeCor(int kind) {
  constexpr int kHeavyKind = 5;
  if (kind == kHeavyKind) BodyFloat(kDodgeSpeed, 1);
  if (kind == 3) BodyFloat(kDodgeSpeed, kSlowDodge);
  // Guard bools are lowered before the trigger so that no block pose competes with the sway.
  for (std::string_view name : {kBlockingHigh, kBlockingLow, kSecondHighBl, kSecondLowBl}) BodyBool(name, false);
  BodyTrigger(kBacksway);
  if (kind != kHeavyKind) GuardRhythm(0);
  co_await engine::Wait(kind == kHeavyKind ? kHeavyDodgeHold : kDodgeHold);
  // Kinds 3 and 5 set the dodge speed above, so they put it back to 1; kind 0 never changed it.
  if (kind != 0) BodyFloat(kDodgeSpeed, 1);
  if (spEnemy) spEnemy->BlockingDone();
}

void Bag::ResetBlockHigh() {
  Invoke(
      "ResetBlockHigh", [this] { BodyBool(kBlockingHigh, false); }, kResetHighAfter);
}

void Bag::ReleaseBlock(int typeBlock, float seconds) {
  // Only 1 means high; every other value works on the low guard. The lambda copies the choice
  // because it runs after this call has returned.
  const bool high = typeBlock == 1;
  BodyBool(high ? kBlockingHigh : kBlockingLow, true);
  Invoke(
      "ReleaseBlock",
      [this, high] {
        if (!high) engine::Log::Info("release block called");
        BodyBool(high ? kBlockingHigh : kBlockingLow, false);
      },
      seconds);
}
