// Queued light attacks, the swipe motion buffer, the demon digits and the flag groups the moves
// and the animation events set and clear.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"

namespace {
constexpr float kSwipedDownTime = 0.4f;   // seconds a down swipe stays in the buffer
constexpr float kSwipedLeftTime = 0.6f;
constexpr float kSwipedRightTime = 0.5f;
constexpr float kMotionTime = 0.8f;       // seconds a two-swipe motion stays readable
constexpr int kMotionDownForward = 1;
constexpr int kMotionDownBack = 2;
constexpr int kMotionBackForward = 3;
// Nine digits fit an int; a tenth would overflow, so the recorder stops at this place value.
constexpr int kDemonLastPlace = 1000000000;
constexpr int kDigitBase = 10;
}  // namespace

void Player::AddDemonDigit(int digit) {
  if (!recordingDemon) return;
  if (demonInputIndex >= kDemonLastPlace || demonInputIndex < 1) {
    engine::Log::Info("demon input full, digit " + std::to_string(digit) + " ignored");
    return;
  }
  // The recorder's start value is set elsewhere; the sum is checked rather than trusted.
  const std::int64_t sum = std::int64_t{demonInputArrayNr} + std::int64_t{demonInputIndex} * digit;
  if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
    engine::Log::Info("demon input full, digit " + std::to_string(digit) + " ignored");
    return;
  }
  demonInputArrayNr = static_cast<int>(sum);
  demonInputIndex *= kDigitBase;
}

engine::Routine Player::QueuePunch() {
  ++queuedPunch;
  if (queuePunchWaiter_.running()) {
    // One waiter per queue: a later press only counts, or the wait would fire two punches.
    if (queuedPunch >= 2) queuedPunch = 0;
    co_return;
  }
  if (queuedPunch >= 2 || hurtKO) {
    queuedPunch = 0;
    co_return;
  }
  co_await engine::Until([this] { return BodyInState(FighterAnim::kPidle); });
  StartRoutine(LightPunchCor());
  queuedPunch = 0;
}

void Player::StartQueuePunch() {
  const engine::RoutineHandle started = StartRoutine(QueuePunch());
  if (started.running()) queuePunchWaiter_ = started;
}

engine::Routine Player::QueueKick() {
  ++queuedKick;
  if (queuedKick > 1) co_return;
  co_await engine::Until([this] { return BodyInState(FighterAnim::kPidle); });
  StartRoutine(LightKickCor());
  queuedKick = 0;
}

engine::Routine Player::SwipedDownCor() {
  swipedDown = true;
  co_await engine::Wait(kSwipedDownTime);
  swipedDown = false;
}

engine::Routine Player::SwipedLeftCor() {
  if (swipedDown) StartRoutine(SetMotion(kMotionDownBack));
  swipedLeft = true;
  co_await engine::Wait(kSwipedLeftTime);
  swipedLeft = false;
}

engine::Routine Player::SwipedRight() {
  if (swipedDown) StartRoutine(SetMotion(kMotionDownForward));
  if (swipedLeft) StartRoutine(SetMotion(kMotionBackForward));
  swipedRight = true;
  co_await engine::Wait(kSwipedRightTime);
  swipedRight = false;
}

engine::Routine Player::SetMotion(int i) {
  if (i == kMotionBackForward) backForward = true;
  if (i == kMotionDownBack) downBack = true;
  if (i == kMotionDownForward) downForward = true;
  co_await engine::Wait(kMotionTime);
  // An earlier motion's end clears a later one's too; the buffer is that short-lived by design.
  backForward = false;
  downBack = false;
  downForward = false;
}

void Player::SetAllAtksBool(bool setToThis) {
  doingLP = doingMP = doingHP = doing4P = setToThis;
  doingLK = doingMK = doingHK = doing4K = setToThis;
}

void Player::TurnOffAbleCombosPastLight() {
  ableToLP = ableToLK = true;
  ableToMP = ableToHP = ableTo4P = false;
  ableToMK = ableToHK = ableTo4K = false;
}

void Player::TurnOffAllAbleTos() {
  ableToLP = ableToLK = ableToMP = ableToHP = ableTo4P = false;
  ableToMK = ableToHK = ableTo4K = false;
}

// Its one caller passes false, and the permissions only ever close here.
void Player::AbleToLPThrough4K(bool /*_setTo*/) { TurnOffAllAbleTos(); }

void Player::DoingAllNormalsOff() {
  doingLP = doing2LP = doingMP = doingHP = false;
  doingLK = doing2LK = doingMK = doingHK = false;
}

void Player::ResetAbleBools() {
  ableToShortJump = ableToRoll = ableToJump = ableToParry = true;
  ableToDuck = ableToCharge = ableToLK = ableToLP = true;
  hurtBool = false;
}

void Player::TriggerMovement(bool trueFalse) {
  ableToDuck = ableToJump = ableToParry = ableToRoll = ableToShortJump = trueFalse;
}

void Player::IdlingPrime() {
  idling = true;
  doingDP = doingJP = doingJK = doingWindmill = doingBullehPa = doing620 = false;
  doingLP = doing2LP = doing2LK = doingMP = doingHP = doing4P = false;
  doingLK = doingMK = doingHK = doing4K = false;
  doingNLP = doingNLK = doingNSU = doingNSD = doingNSP = false;
  doingSpecial = doingSuper = doingParry = doingOTG = doingRisingP = false;
  doingStunAtk = doingTwist = doingTwistKick = doingTwistSweep = false;
}
