// The moves that leave the ground or the standing pose: the full jump along the three jump
// markers with its air window, the aerials, the short jump and its stomp, the duck and the kip-up.
//
// Each takes the fighter's permissions in its first step (inside the call that starts it) and
// gives them back when it ends. The full jump has no interruption test on purpose: once it is
// off the ground it always lands.
#include <string>

#include "common/codes.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_jump_names.h"
#include "presentation/audio_manager.h"
#include "presentation/move_object.h"

namespace {
constexpr float kJumpStartup = 0.35f;    // s of wind-up before the first leg
constexpr float kSecondLegSpeed = 6.4f;  // units per second, always
constexpr float kSpeedAfterJump = 10;    // the first leg's speed from the second jump on
constexpr float kLandingHold = 0.1f;     // s in the landing pose
constexpr float kJumpHeightStep = 0.1f;  // added to `jumpHeight` each airborne frame
constexpr float kPunchFirstWait = 0.2f;  // the jumping punch waits twice this before its idle test
constexpr float kKickFirstWait = 0.1f;
constexpr float kFirstWait = 0.1f;  // short jump, stomp, kip-up and duck

void ReportToTutorial(const Player& p, int action) {
  if (p.uiManager)
    p.uiManager->TutorialActionDone(action);
  else
    engine::Log::Info("Player: no UIManager for the tutorial report");
}

void SwingInTheAir(const Player& p) {
  if (p.audioManager)
    p.audioManager->PlaySwingArmSound();
  else
    engine::Log::Info("Player: no AudioManager for the aerial's swing");
}
}  // namespace

bool Player::BackAtIdle() const { return !playerAnimator || BodyInState(FighterAnim::kPidle); }

void Player::PutBackBeforeJump() { transform().SetPosition(positionBeforeMove); }

engine::Routine Player::JumpLeg(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to,
                                float speed) {
  if (!from || !to) {
    engine::Log::Info("Player: a jump marker is missing; the leg is skipped");
    co_return;
  }
  MoveObject* mover = MoveObject::Use();
  if (mover == nullptr) {
    engine::Log::Info("Player: no MoveObject to carry the jump; the leg is skipped");
    co_return;
  }
  co_await mover->Translation(transform(), from->transform().position(), to->transform().position(), speed,
                              MoveType::Speed);
}

void Player::Jump2() {
  Record("Jump2");
  const bool free = ableToJump && !jumping && !inSpecial && !dashing;
  const bool cancelInBeWater = cancelable && beWater && !jumping && !dashing;
  if (free || cancelInBeWater) {
    jump2Routine = StartRoutine(Jump2Coroutine());
    return;
  }
  if (inNunchakuMode && nunchakuMeter > 0 && !dashing) StartMove(&Player::NunchakuSwipeUp);
}

engine::Routine Player::Jump2Coroutine() {
  if (tutorialOn) ReportToTutorial(*this, TutorialAction::kJump);
  ableToShortJump = ableToRoll = ableToJump = false;
  jumping = true;
  ableToDuck = ableToParry = ableToLP = ableToLK = false;
  if (!jumpTimerCountDown) StartRoutine(JumpTimer());
  const engine::Vec3 at = transform().position();
  positionBeforeMove = {at.x, at.y, 0};
  SetAnimBool(JumpAnim::kJumpStartup, true);
  SetAnimTrigger(JumpAnim::kJump);
  jumpingPunchWindow = true;
  grab620Window = true;
  co_await engine::Wait(kJumpStartup);

  SetAnimBool(JumpAnim::kJumpStartup, false);
  SetAnimBool(JumpAnim::kMidJump, true);
  co_await JumpLeg(jumpMarker1, jumpMarker2, jumpSpeed);

  jumpSpeed = kSecondLegSpeed;
  passedFirstMarker = true;
  grab620Window = false;
  if (doing620) {
    doingJP = doingJK = jumping = false;
    jumpSpeed = kSpeedAfterJump;
    jumpingPunchWindow = false;
    // The grab puts the fighter back at the take-off point itself, but a hurt during its rise
    // stops it before that and would leave the fighter hanging at the apex.
    PutBackBeforeJump();
    co_return;
  }
  co_await JumpLeg(jumpMarker2, jumpMarker3, kSecondLegSpeed);

  jumpingPunchWindow = false;
  PutBackBeforeJump();
  SetAnimBool(JumpAnim::kJP, false);
  SetAnimBool(JumpAnim::kJK, false);
  SetAnimBool(JumpAnim::kMidJump, false);
  SetAnimBool(JumpAnim::kLanding, true);
  doingJP = doingJK = false;
  co_await engine::Wait(kLandingHold);

  PutBackBeforeJump();
  grab620Window = false;
  SetAnimBool(JumpAnim::kLanding, false);
  jumpSpeed = kSpeedAfterJump;
  TriggerMovement(true);
  ableToLK = ableToLP = true;
  jumping = false;
  jumpHeight = 0;
  doing620 = false;
  passedFirstMarker = false;
}

engine::Routine Player::JumpTimer() {
  jumpTimerCountDown = true;
  while (jumping) {
    jumpHeight += kJumpHeightStep;
    co_await engine::NextFrame();
  }
  jumpTimerCountDown = false;
}

engine::Routine Player::JumpingPunchCor() {
  Record("JumpingPunchCor");
  SwingInTheAir(*this);
  ableToLK = ableToLP = false;
  TriggerMovement(false);
  ReportAtkStart(PlayerAtkType::kLightPunch);
  SetAnimBool(JumpAnim::kJP, true);
  idling = false;
  doingJP = true;
  co_await engine::Wait(kPunchFirstWait);
  co_await engine::Wait(kPunchFirstWait);
  TurnOffAllAbleTos();
  co_await engine::Until([this] { return BackAtIdle(); });
  doingJP = false;
  idling = true;
  SetAllAtksBool(false);
  TriggerMovement(true);
  TurnOffAbleCombosPastLight();
  startersDone = 0;
  FreshRoute();
}

engine::Routine Player::JumpKickCor() {
  Record("JumpKickCor");
  SwingInTheAir(*this);
  ableToLK = ableToLP = false;
  TriggerMovement(false);
  ReportAtkStart(PlayerAtkType::kLightPunch);
  SetAnimBool(JumpAnim::kJK, true);
  idling = false;
  doingJK = true;
  co_await engine::Wait(kKickFirstWait);
  TurnOffAllAbleTos();
  co_await engine::Until([this] { return BackAtIdle(); });
  doingJK = false;
  idling = true;
  SetAllAtksBool(false);
  TurnOffAbleCombosPastLight();
  TriggerMovement(true);
  startersDone = 0;
  FreshRoute();
}

engine::Routine Player::JumpKick() { co_await engine::Wait(1); }

void Player::ShortJump() {
  Record("ShortJump");
  if (!ableToShortJump || duringShortJump) return;
  StartRoutine(ShortJumpCor());
  if (tutorialOn) ReportToTutorial(*this, TutorialAction::kShortJump);
}

engine::Routine Player::ShortJumpCor() {
  TurnOffAllAbleTos();
  ableToShortJump = ableToRoll = ableToLP = ableToLK = ableToParry = ableToDuck = false;
  duringShortJump = true;
  const bool savedCancelable = cancelable;
  const bool savedComboSpecial = ableComboSpecial;
  cancelable = ableComboSpecial = false;
  SetAnimTrigger(JumpAnim::kShortJump);
  co_await engine::Wait(kFirstWait);
  for (;;) {
    if (!duringShortJump) {
      TriggerMovement(true);
      ableToLK = ableToLP = true;
      cancelable = savedCancelable;
      ableComboSpecial = savedComboSpecial;
      co_return;
    }
    // The hurt or the stomp gives the permissions back; the saved values are theirs to restore.
    if (hurtBool || doingOTG) {
      duringShortJump = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void Player::OTGFromShortJump() { StartRoutine(OTGFromShortJumpCor()); }

engine::Routine Player::OTGFromShortJumpCor() {
  Record("OTGFromShortJumpCor");
  ableToLK = false;
  doingOTG = true;
  ableToLP = false;
  TriggerMovement(false);
  const bool savedCancelable = cancelable;
  const bool savedComboSpecial = ableComboSpecial;
  cancelable = ableComboSpecial = false;
  SetAnimTrigger(JumpAnim::kOTG);
  co_await engine::Wait(kFirstWait);
  co_await engine::Until([this] { return BackAtIdle(); });
  doingOTG = false;
  TriggerMovement(true);
  ableToLP = ableToLK = true;
  cancelable = savedCancelable;
  ableComboSpecial = savedComboSpecial;
}

void Player::KipUp() {
  Record("KipUp");
  if (!ableToRoll || inSpecial) return;
  StartRoutine(KipUpCoroutine());
  if (tutorialOn) ReportToTutorial(*this, TutorialAction::kKipUp);
}

engine::Routine Player::KipUpCoroutine() {
  TriggerMovement(false);
  SetAnimTrigger(JumpAnim::kRoll);
  ableToLK = ableToLP = false;
  kippingUp = true;
  const bool savedCancelable = cancelable;
  cancelable = false;
  co_await engine::Wait(kFirstWait);
  co_await engine::Until([this] { return BackAtIdle(); });
  ableToLK = ableToLP = true;
  kippingUp = false;
  cancelable = savedCancelable;
  TriggerMovement(true);
}

void Player::Duck() {
  Record("Duck");
  if (!ableToDuck || inSpecial || doingNormal) return;
  StartRoutine(DuckCoroutine());
  if (tutorialOn) ReportToTutorial(*this, TutorialAction::kDuck);
}

engine::Routine Player::DuckCoroutine() {
  ableToDuck = false;
  ducking = true;
  ableToRoll = false;
  SetAnimTrigger(JumpAnim::kDuckTrig);
  SetAnimBool(JumpAnim::kDuck, true);
  co_await engine::Wait(kFirstWait);
  while (ducking) {
    if (doingSpecial || hurtKO || hurtBool || KnockOutBool || doingRisingP || doingParry || doingSuper ||
        activatedWater || doingDP || jumping) {
      // Left false on purpose: the move that cut the duck gives the duck back when it ends.
      SetAnimBool(JumpAnim::kDuck, false);
      ableToDuck = ducking = endDuck = false;
      co_return;
    }
    if (endDuck) break;
    co_await engine::NextFrame();
  }
  SetAnimBool(JumpAnim::kDuck, false);
  ableToDuck = true;
  ducking = endDuck = false;
  ResetAbleBools();
}
