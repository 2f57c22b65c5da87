// The heavy charge: the fighter's per-frame step (both zones' charge blocks and the developer
// revive key), the releases, the completion lock, the HUD balls' drain and fade, and the two
// heavies, the spin kick (high zone) and the sweep (low zone).
//
// Nothing charges or throws while a knock-out runs: the fight-over flag comes seconds after the
// knock-out and never again after a revive, so it cannot be the gate.
#include <algorithm>

#include "common/codes.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "fight/ui_manager.h"
#include "fighter/charge_ball.h"
#include "fighter/player.h"
#include "fighter/player_damage_names.h"
#include "presentation/audio_manager.h"

namespace {
constexpr float kChargeShowsAfter = 0.3f;  // s of holding before the zone's ball starts to fill
constexpr float kBeWaterChargeRate = 4;    // fill per second while be-water runs
constexpr float kChargeRate = 1.2f;        // fill per second otherwise
constexpr float kBallsEmptyAfter = 0.4f;   // s from a throw or full charge to empty balls
constexpr float kChargeBackAfter = 1.0f;   // s more until charging is allowed again
constexpr float kDrainDelay = 0.08f;       // s before a released ball starts to drain
constexpr float kFadeRate = 2;             // holder alpha lost per second
constexpr float kHeavyFirstWait = 0.1f;    // s before a heavy starts polling
constexpr float kFadeInTime = 4;           // s for the holder to come in from transparent
constexpr float kReleaseDelay = 0.4f;      // s before a delayed release lets go of the low zone
constexpr int kCompleteLow = 1;
constexpr int kCompleteHighOrFull = 2;
constexpr int kCompleteHighBall = 0;
const engine::Color kHolderShown{1, 1, 1, 1};
const engine::Color kHolderHidden{1, 1, 1, 0};

void AddFill(const engine::Ref<engine::Image>& ball, float amount) {
  if (ball) ball->SetFillAmount(ball->fillAmount() + amount);
}
float FillOf(const engine::Ref<engine::Image>& ball) { return ball ? ball->fillAmount() : 0; }
void SetFill(const engine::Ref<engine::Image>& ball, float amount) {
  if (ball) ball->SetFillAmount(amount);
}
void Play(const engine::Ref<ChargeBall>& flash) {
  if (flash) flash->PlayAnim();
}
}  // namespace

void Player::Update() {
  if (gameOverBool) return;
  if (!knockOutRunning_) {
    ChargeBlock(ableToCharge && chargingHeavy, justChargedDown, heavyTimer, ChargeHeavyBall, ChargeBall1,
                TutorialAction::kHeavyLowCharged, &Player::HeavyBtnReleased);
    ChargeBlock(ableToCharge && chargingHeavy2, justChargedUp, heavyTimer2, ChargeHeavyBall2, ChargeBall2,
                TutorialAction::kHeavyHighCharged, &Player::HeavyBtnReleased2);
  }
  if (world().developerBuild() && input().GetKeyUp(engine::Key::Z)) Revive();
}

void Player::ChargeBlock(bool charging, bool& justCharged, float& timer, const engine::Ref<engine::Image>& ball,
                         const engine::Ref<ChargeBall>& flash, int tutorialAction, void (Player::*release)()) {
  if (!charging) {
    if (!justCharged) return;
    timer = 0;
    (this->*release)();
    justCharged = false;
    return;
  }
  const float dt = time().deltaTime;
  justCharged = true;
  timer += dt;
  if (timer < kChargeShowsAfter) return;
  if (!ball || !ChargeHeavyBall3) {
    MissingOnce("charge balls");
    return;
  }
  if (ChargeHeavyBase) ChargeHeavyBase->color = kHolderShown;
  AddFill(ball, dt * speedToChargeHeavy);
  if (FillOf(ball) < 1) return;
  AddFill(ChargeHeavyBall3, dt * speedToChargeHeavy);
  if (FillOf(ChargeHeavyBall3) >= 1 && !doingDP) {
    heavyTimer = 0;
    timer = 0;
    ableToCharge = false;
    DoInstantDP2();
    StartRoutine(CompleteCharge(kCompleteHighOrFull));
    Play(flash);
    Play(ChargeBall3);
    Play(ChargeBallScr);
  }
  if (tutorialOn) {
    (this->*release)();
    if (uiManager) uiManager->TutorialActionDone(tutorialAction);
    else MissingOnce("UIManager");
  }
}

// Called every frame a finger rests in the other zone, so it stays out of the log.
void Player::HeavyBtnReleased() {
  calls.emplace_back("HeavyBtnReleased");
  Release(chargingHeavy, ChargeHeavyBall, doing4K, heavyTimer, &Player::SweepCor, kCompleteLow, ChargeBall1,
          emptyingInProgress, &Player::EmptyingHeavyDown);
}

void Player::HeavyBtnReleased2() {
  calls.emplace_back("HeavyBtnReleased2");
  Release(chargingHeavy2, ChargeHeavyBall2, doing4P, heavyTimer2, &Player::SpinKickCor, kCompleteHighOrFull,
          ChargeBall2, emptyingInProgressUp, &Player::EmptyingHeavyUp);
}

void Player::Release(bool& charging, const engine::Ref<engine::Image>& ball, bool running, float& timer,
                     engine::Routine (Player::*heavy)(), int completion, const engine::Ref<ChargeBall>& flash,
                     bool emptying, engine::Routine (Player::*empty)()) {
  charging = false;
  if (FillOf(ball) > 0) StartRoutine(FadeChargeHolder());
  const bool ready = ball && ChargeHeavyBall3 && FillOf(ChargeHeavyBall3) < 1 && FillOf(ball) >= 1 && !running;
  if (ready && !knockOutRunning_) {
    timer = 0;
    ableToCharge = false;
    StartRoutine((this->*heavy)());
    StartRoutine(CompleteCharge(completion));
    SetFill(ChargeHeavyBall3, 0);
    Play(flash);
    Play(ChargeBallScr);
    if (ChargeHeavyBase) ChargeHeavyBase->color = kHolderHidden;
  }
  if (!emptying) StartRoutine((this->*empty)());
}

engine::Routine Player::CompleteCharge(int topOrBottom) {
  switch (topOrBottom) {
    case kCompleteHighOrFull:
      heavyTimer = heavyTimer2 = 0;
      SetFill(ChargeHeavyBall3, 1);
      break;
    case kCompleteLow:
      heavyTimer = 0;
      SetFill(ChargeHeavyBall, 1);
      break;
    case kCompleteHighBall:
      heavyTimer2 = 0;
      SetFill(ChargeHeavyBall2, 1);
      break;
    default: break;
  }
  const bool known = topOrBottom >= kCompleteHighBall && topOrBottom <= kCompleteHighOrFull;
  if (known) speedToChargeHeavy = 0;
  co_await engine::Wait(kBallsEmptyAfter);
  if (topOrBottom == kCompleteHighOrFull) {
    SetFill(ChargeHeavyBall3, 0);
    SetFill(ChargeHeavyBall2, 0);
    SetFill(ChargeHeavyBall, 0);
  } else if (topOrBottom == kCompleteLow) {
    SetFill(ChargeHeavyBall, 0);
  } else if (topOrBottom == kCompleteHighBall) {
    SetFill(ChargeHeavyBall2, 0);
  }
  co_await engine::Wait(kChargeBackAfter);
  heavyTimer = heavyTimer2 = 0;
  speedToChargeHeavy = beWater ? kBeWaterChargeRate : kChargeRate;
  ableToCharge = true;
}

engine::Routine Player::EmptyingHeavyDown() { return Emptying(&Player::emptyingInProgress, ChargeHeavyBall); }
engine::Routine Player::EmptyingHeavyUp() { return Emptying(&Player::emptyingInProgressUp, ChargeHeavyBall2); }

engine::Routine Player::Emptying(bool Player::*inProgress, engine::Ref<engine::Image> ball) {
  this->*inProgress = true;
  co_await engine::Wait(kDrainDelay);
  // While a completion holds the rate at 0 the ball waits for the completion to empty it.
  while (ball && ball->fillAmount() > 0) {
    const float left = ball->fillAmount() - time().deltaTime * speedToChargeHeavy;
    if (left <= 0) {
      ball->SetFillAmount(0);
      break;
    }
    ball->SetFillAmount(left);
    co_await engine::NextFrame();
  }
  this->*inProgress = false;
}

engine::Routine Player::FadeChargeHolder() {
  if (!ChargeHeavyBase) {
    MissingOnce("ChargeBallHolder");
    co_return;
  }
  // The fade keeps its own alpha: a holder recoloured meanwhile comes back to it.
  float alpha = ChargeHeavyBase->color.a;
  while (alpha > 0) {
    alpha -= kFadeRate * time().deltaTime;
    if (!ChargeHeavyBase) co_return;
    ChargeHeavyBase->color = engine::Color{1, 1, 1, std::max(alpha, 0.0f)};
    co_await engine::NextFrame();
  }
}

engine::Routine Player::SpinKickCor() {
  Record("SpinKickCor");
  if (audioManager) audioManager->PlaySwingArmSound();
  ReportAtkStart(PlayerAtkType::kSpinKick);
  SetAnimBool(DamageAnim::k4P, true);
  doingHP = false;
  doing4P = true;
  ableToShortJump = ableToRoll = idling = ableToLP = ableToDuck = ableToParry = false;
  ableToLK = ableToMP = ableToHP = ableTo4P = ableToMK = ableToHK = ableTo4K = false;
  doingNormal = true;
  co_await engine::Wait(kHeavyFirstWait);
  while (doing4P) {
    if (NormalInterrupted()) {
      doingNormal = doing4P = false;
      FreshRoute();
      SetAnimBool(DamageAnim::k4P, false);
      finished4P = false;
      startersDone = 0;
      co_return;
    }
    if (!finished4P) {
      co_await engine::NextFrame();
      continue;
    }
    idling = true;
    doing4P = false;
    ableToParry = true;
    SetAnimBool(DamageAnim::k4P, false);
    startersDone = 0;
    FreshRoute();
    finishedLP = false;
  }
  finished4P = false;
  SetAnimBool(DamageAnim::k4P, false);
  TurnOffAllAbleTos();
  doing4P = doingNormal = false;
  SetAllAtksBool(false);
  idling = true;
  ableToLP = ableToLK = true;
  ableTo4K = false;
  TriggerMovement(true);
  TurnOffAbleCombosPastLight();
  startersDone = 0;
  FreshRoute();
}

engine::Routine Player::SweepCor() {
  Record("SweepCor");
  ReportAtkStart(PlayerAtkType::kSweep);
  if (audioManager) audioManager->PlaySwingArmSound();
  SetAnimBool(DamageAnim::kSweep, true);
  idling = ableToLP = ableToShortJump = ableToRoll = false;
  ableToLK = ableToMP = ableToHP = ableTo4P = ableToMK = ableToHK = ableTo4K = false;
  doingNormal = doing4K = true;
  ableToParry = false;
  co_await engine::Wait(kHeavyFirstWait);
  while (doing4K) {
    if (NormalInterrupted()) {
      doingNormal = doing4K = finished4K = false;
      FreshRoute();
      SetAnimBool(DamageAnim::kSweep, false);
      startersDone = 0;
      co_return;
    }
    if (finished4K) break;
    co_await engine::NextFrame();
  }
  finished4K = doingNormal = false;
  TurnOffAbleCombosPastLight();
  SetAnimBool(DamageAnim::kSweep, false);
  doing4K = false;
  SetAllAtksBool(false);
  idling = true;
  TriggerMovement(true);
  startersDone = 0;
  FreshRoute();
}

void Player::HeavyHeldDown() {}

void Player::HeavyHeldDown2() {
  if (ableToCharge) chargingHeavy2 = true;
}

void Player::ResetHeavyAttack() {
  if (!playerAnimator) {
    MissingOnce("body controller");
    return;
  }
  playerAnimator->SetBool(DamageAnim::kDownStance, false);
  playerAnimator->SetBool(DamageAnim::kSpinKick, false);
}

// Neither is started by the game; they stay for a button or an animation event to use.
engine::Routine Player::FadeIn() {
  if (!ChargeHeavyBase) {
    MissingOnce("ChargeBallHolder");
    co_return;
  }
  float alpha = 0;
  while (alpha < 1) {
    alpha = std::min(alpha + time().deltaTime / kFadeInTime, 1.0f);
    if (!ChargeHeavyBase) co_return;
    ChargeHeavyBase->color = engine::Color{1, 1, 1, alpha};
    co_await engine::NextFrame();
  }
}

engine::Routine Player::ReleaseHeavyBtn() {
  co_await engine::Wait(kReleaseDelay);
  chargingHeavy = false;
}
