// The fighter is never walked; it is placed. These are the scripted moves the fight asks of it:
// the dash after the bag into the next stage slot, the roll back before an obstacle run and the
// roll back in after it, the ready handshake, the roll-in pose and the victory pose.
//
// Every position comes from the two stage markers. After a dash they are one slot further on, so
// the camera rig and the bag, which read the same two objects, follow without being told.
#include "common/fighter_stage_names.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "opponent/bag.h"
#include "presentation/move_object.h"

namespace {
const engine::Vec3 kStandOffset{-2.22f, -4.42f, 0};
const engine::Vec3 kStageStep{13.3f, 0, 0};  // one stage slot, the backgrounds' width
const engine::Vec3 kRollBackStep{-1, 0, 0};
constexpr float kDashWindUp = 0.2f;          // the controls go at once, the dash starts this much later
constexpr float kDashSettle = 0.4f;
constexpr float kRollSpeed = 2;              // units per second
constexpr float kRollBackSettle = 0.2f;
constexpr float kRollInSettle = 0.4f;
constexpr float kRollInPose = 0.6f;
constexpr int kStanceFollowUpCharges = 1;  // more than this many and a move ends in the stance pose
constexpr int kStanceWithoutRC = 1;
// What the full jump's landing leaves behind; a dash that cuts the jump short leaves the same.
constexpr float kLandedJumpSpeed = 10;
constexpr std::string_view kJumpBools[] = {"JumpStartup", "MidJump", "Landing"};
}  // namespace

engine::Vec3 Player::StageSpot(const engine::Ref<engine::Object>& marker) const {
  return marker->transform().position() + kStandOffset;
}

bool Player::NunchakuFollowUp() const { return nunchakuStance && nunchakuMeter > kStanceFollowUpCharges; }

engine::Routine Player::WaitForBodyIdle() {
  if (!playerAnimator) {
    // Without a body nothing would ever report idle; waiting for ever would keep the fighter frozen.
    MissingOnce("the body's animation controller; stage moves do not wait for \"Pidle\"");
    co_return;
  }
  co_await engine::Until([this] { return BodyInState(FighterAnim::kPidle); });
}

engine::Routine Player::MoveAlong(engine::Vec3 from, engine::Vec3 to, float speed) {
  transform().SetPosition(from);
  if (MoveObject::Use() == nullptr) {
    MissingOnce("the tween service; stage moves place the fighter at once");
    transform().SetPosition(to);
    co_return;
  }
  co_await MoveObject::Use()->Translation(transform(), from, to, speed, MoveType::Speed);
}

void Player::MovePlayer3() {
  Record("MovePlayer3");
  ableToJump = false;
  controlsBool = false;
  // A second break before the fighter has arrived would send it (and the markers) a slot past the
  // camera and the bag, which read the markers the running dash has not moved yet.
  if (dash_.running()) {
    engine::Log::Info("Player: a dash is already under way; this break joins it");
    return;
  }
  dash_ = StartRoutine(WaitToMove());
}

engine::Routine Player::WaitToMove() {
  co_await engine::Wait(kDashWindUp);
  co_await moveTestMO(speedToDash);
}

void Player::CutJumpShort() {
  if (!jump2Routine.running()) return;
  StopRoutine(jump2Routine);
  jump2Routine = {};
  jumping = false;
  passedFirstMarker = false;
  jumpingPunchWindow = false;
  grab620Window = false;
  doing620 = false;
  jumpHeight = 0;
  jumpSpeed = kLandedJumpSpeed;
  for (std::string_view name : kJumpBools) {
    if (playerAnimator && playerAnimator->HasParameter(name)) SetAnimBool(name, false);
  }
}

engine::Routine Player::moveTestMO(float speedToMove) {
  if (!startMarker || !tempEndMarker) {
    // No markers, no dash: hand the controls straight back rather than leave the fighter frozen.
    MissingOnce("the stage markers; the fighter stays where it is");
    TriggerMovement(true);
    controlsBool = true;
    co_return;
  }
  CutJumpShort();
  dashing = true;
  controlsBool = false;
  TriggerMovement(false);
  SetAnimTrigger(FighterStageParam::kDash);
  co_await MoveAlong(StageSpot(startMarker), StageSpot(tempEndMarker), speedToMove);
  if (NunchakuFollowUp()) {
    StartRoutine(PlayNunchakuSoundsMultiple());
    SetAnimTrigger(FighterStageParam::kNunchakuTr);
  }
  co_await engine::Wait(kDashSettle);
  tempEndMarker->transform().SetPosition(tempEndMarker->transform().position() + kStageStep);
  co_await WaitForBodyIdle();
  if (startMarker) startMarker->transform().SetPosition(startMarker->transform().position() + kStageStep);
  TriggerMovement(true);
  currentPosition = transform().position();
  controlsBool = true;
  dashing = false;
}

void Player::MoveBack() {
  Record("MoveBack");
  StartRoutine(MoveBackCo());
}

engine::Routine Player::MoveBackCo() {
  SetAnimBool(FighterStageParam::kRollBack, true);
  co_await RollAndSettle(false, kRollBackStep, kRollBackSettle);
  SetAnimBool(FighterStageParam::kRollBack, false);
}

engine::Routine Player::RollAndSettle(bool fromHere, engine::Vec3 fromSpot, float settle) {
  TriggerMovement(false);
  if (startMarker) {
    const engine::Vec3 spot = StageSpot(startMarker);
    co_await MoveAlong(fromHere ? transform().position() : spot, spot + fromSpot, kRollSpeed);
  } else {
    MissingOnce("the stage start marker; the fighter rolls nowhere");
  }
  if (NunchakuFollowUp()) SetAnimTrigger(FighterStageParam::kNunchakuTr);
  co_await engine::Wait(settle);
  TriggerMovement(true);
}

void Player::WaitForReadySignal() {
  Record("WaitForReadySignal");
  StartRoutine(WaitForReadyCor());
}

engine::Routine Player::WaitForReadyCor() {
  co_await WaitForBodyIdle();
  if (bag) bag->TellSpeReadyToTransish();
  else MissingOnce("the bag; the ready handshake reaches nobody");
}

void Player::RollBackIn() {
  Record("RollBackIn");
  StartRoutine(MoveForwCo());
}

engine::Routine Player::MoveForwCo() {
  co_await WaitForBodyIdle();
  if (uiManager) uiManager->ZoomInCamera();
  else MissingOnce("the UIManager; the camera keeps its zoom");
  SetAnimTrigger(FighterStageParam::kRollIn);
  co_await RollAndSettle(true, {}, kRollInSettle);
  if (bag) bag->ToAttackStateFromObstacleState();
  else MissingOnce("the bag; the fight does not resume after the obstacle run");
}

void Player::ReturnToFight() {
  Record("ReturnToFight");
  // Written as a bool on purpose: each call's own reset clears it, so the first call's reset wins.
  SetAnimBool(FighterStageParam::kRollIn, true);
  StartRoutine(ReturnToFightCo());
}

engine::Routine Player::ReturnToFightCo() {
  co_await engine::Wait(kRollInPose);
  SetAnimBool(FighterStageParam::kRollIn, false);
}

void Player::Celebrate() {
  Record("Celebrate");
  if (nunchakuStance) NormalStance(kStanceWithoutRC);
  SetAnimBool(FighterStageParam::kComplete, true);
}
