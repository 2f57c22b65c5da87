// The specials beyond the normals: the instant uppercuts and their follow-up, the air grab, the two
// windmills, the twist dodge with its kick and sweep, and the rising punch. None of them reports an
// attack code to the bag; their clips raise hitboxes whose tags the bag reads.
//
// Every sequence ends through its own waits, a flag a clip event clears, or the idle event. None
// stops another; a follow-up that takes over leaves the clean-up to itself.
#include <string>

#include "common/codes.h"
#include "engine/core/log.h"
#include "fight/score.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_special_names.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"

namespace {
constexpr float kInstantDPTime = 1.4f;   // s the slider's uppercut holds `doingDP`
constexpr float kInstantDP2Time = 1.0f;  // s the charge's uppercut holds it
constexpr float kFollowUpTime = 1.4f;    // s "LP_T" stays raised per follow-up
constexpr float kGrabPoseTime = 0.1f;    // s in the grab pose back at the take-off point
constexpr float kFirstLook = 0.1f;       // s before the windmills, the dodge and the rising punch look
constexpr float kFollowUpFirstLook = 0.04f;
}  // namespace

bool Player::SpecialIdle() const { return !playerAnimator || BodyInState(FighterAnim::kPidle); }

engine::Routine Player::WaitForIdle() {
  co_await engine::NextFrame();
  co_await engine::Until([this] { return SpecialIdle(); });
}

void Player::SpendCombo() {
  ableComboSpecial = false;
  if (score) score->ResetComboScore();
  else engine::Log::Info("Player: no Score to spend the combo on");
}

void Player::SwingSound() {
  if (audioManager) audioManager->PlaySwingArmSound();
  else engine::Log::Info("Player: no AudioManager for the swing sound");
}

void Player::TutorialReport(int action) {
  if (!tutorialOn) return;
  if (uiManager) uiManager->TutorialActionDone(action);
  else engine::Log::Info("Player: no UIManager for tutorial action " + std::to_string(action));
}

// --- instant uppercuts ---

engine::Routine Player::DoInstantDP() {
  Record("DoInstantDP");
  doingDP = true;
  SetAnimTrigger(SpecialAnim::kInstantDP);
  co_await engine::Wait(kInstantDPTime);
  doingDP = false;
}

void Player::DoInstantDP2() {
  Record("DoInstantDP2");
  StartRoutine(InstantDP2Cor());
}

engine::Routine Player::InstantDP2Cor() {
  SwingSound();
  doingDP = true;
  downForward = false;
  SetAnimTrigger(SpecialAnim::kVashkoP);
  co_await engine::Wait(kInstantDP2Time);
  doingDP = false;
}

// Each punch during an uppercut starts one more; they overlap, so the first to end lowers the bool.
engine::Routine Player::DPFollowUp() {
  Record("DPFollowUp");
  SetAnimBool(SpecialAnim::kLPT, true);
  co_await engine::Wait(kFollowUpTime);
  SetAnimBool(SpecialAnim::kLPT, false);
}

// --- air grab ---

engine::Routine Player::Grab620Cor() {
  Record("Grab620Cor");
  doing620 = true;
  SpendCombo();
  doingSpecial = true;
  TriggerMovement(false);
  FreshRoute();
  ableToShortJump = ableToRoll = ableToJump = ableToLK = ableToLP = ableToDuck = ableToCancel = false;
  while (doing620 && !passedFirstMarker) {
    if (hurtBool || hurtKO) {
      // The hurt owns the flags from here; the fighter only comes back down.
      SetAnimBool(SpecialAnim::kGrab620Bl, false);
      transform().SetPosition(positionBeforeMove);
      co_return;
    }
    co_await engine::NextFrame();
  }
  if (doing620) {
    SetAnimBool(SpecialAnim::kGrab620Bl, true);
    transform().SetPosition(positionBeforeMove);
    passedFirstMarker = false;
    grab620Window = false;
  }
  co_await engine::Wait(kGrabPoseTime);
  SetAnimBool(SpecialAnim::kLanding, false);
  SetAnimBool(SpecialAnim::kGrab620Bl, false);
  ableToShortJump = ableToRoll = ableToJump = ableToLK = ableToLP = ableToDuck = true;
  doing620 = false;
  TriggerMovement(true);
  doingSpecial = false;
  passedFirstMarker = false;
  jumpHeight = 0;
}

void Player::SuccesfullGrab620() {
  Record("SuccesfullGrab620");
  if (bag) bag->Grabbed620();
  else engine::Log::Info("Player: no bag to grab");
  SetAnimTrigger(SpecialAnim::kSuccesfulGrab);
  StartRoutine(GrabSuccesfullCor());
}

engine::Routine Player::GrabSuccesfullCor() {
  co_await WaitForIdle();
  doing620 = false;
}

// --- windmills ---

engine::Routine Player::Windmill() {
  Record("Windmill");
  doingSpecial = true;
  // The permission stays: this windmill spends the count only.
  if (score) score->ResetComboScore();
  else engine::Log::Info("Player: no Score to spend the combo on");
  TriggerMovement(false);
  ableToLP = ableToLK = false;
  backForward = false;
  SetAnimBool(SpecialAnim::kWindmill, true);
  co_await engine::Wait(kFirstLook);
  co_await WaitForIdle();
  SetAnimBool(SpecialAnim::kWindmill, false);
  TriggerMovement(true);
  ableToLP = ableToLK = true;
  doingSpecial = false;
}

engine::Routine Player::WindmillSu() {
  Record("WindmillSu");
  SpendCombo();
  ableToCancel = false;
  FreshRoute();
  startersDone = endersDone = 0;
  TriggerMovement(false);
  ableToLP = ableToLK = false;
  SetAllAtksBool(false);
  backForward = false;
  doingSpecial = true;
  SetAnimTrigger(SpecialAnim::kWindmillSu);
  co_await engine::Wait(kFirstLook);
  co_await WaitForIdle();
  TriggerMovement(true);
  ableToLP = ableToLK = true;
  doingSpecial = false;
}

// --- twist dodge and its follow-ups ---

void Player::TwistDodge() {
  Record("TwistDodge");
  StartRoutine(TwistDodgeCor());
}

engine::Routine Player::TwistDodgeCor() {
  Record("TwistDodgeCor");
  SwingSound();
  ableToLP = ableToLK = false;
  TriggerMovement(false);
  SetAnimTrigger(SpecialAnim::kTwistDodge);
  DoingAllNormalsOff();
  twisting = doingSpecial = doingTwist = true;
  SpendCombo();
  co_await engine::Wait(kFirstLook);
  for (;;) {
    if (!doingTwist) {
      twisting = doingTwist = doingSpecial = false;
      ableToLK = ableToLP = true;
      TriggerMovement(true);
      TutorialReport(TutorialAction::kTwistDodgeEnd);
      co_return;
    }
    if (twistFollowUp || doingTwistSweep) {
      doingTwist = twisting = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// The tutorial hears of the kick before the kick's first step runs.
engine::Routine Player::TwistDodgeKickFollowup() {
  Record("TwistDodgeKickFollowup");
  TutorialReport(TutorialAction::kTwistKickFollowUp);
  StartRoutine(TwistDodgeKickCor());
  co_return;
}

engine::Routine Player::TwistDodgeKickCor() {
  SwingSound();
  twistKickWindow = false;
  TriggerMovement(false);
  SpendCombo();
  doingNormal = false;
  DoingAllNormalsOff();
  doingTwistKick = twistFollowUp = doingSpecial = true;
  SetAnimBool(SpecialAnim::kTwistDodgeKick, true);
  co_await engine::Wait(kFollowUpFirstLook);
  while (doingTwistKick) co_await engine::NextFrame();
  doingSpecial = false;
  SetAnimBool(SpecialAnim::kTwistDodgeKick, false);
  TurnOffAbleCombosPastLight();
  TriggerMovement(true);
  twisting = twistFollowUp = doingTwist = doingTwistKick = false;
  idling = true;
  startersDone = 0;
  FreshRoute();
  doingNormal = false;
}

engine::Routine Player::SweepFromTwist() {
  Record("SweepFromTwist");
  TurnOffAllAbleTos();
  TriggerMovement(false);
  doingTwistSweep = true;
  SwingSound();
  SetAnimTrigger(SpecialAnim::kTwistSweep);
  co_await engine::Wait(kFollowUpFirstLook);
  // The dodge has seen the flag by now and handed over.
  doingTwistSweep = false;
  co_await WaitForIdle();
  TriggerMovement(true);
  ableToLK = ableToLP = true;
}

// --- rising punch ---

engine::Routine Player::RisingPCor() {
  Record("RisingPCor");
  SwingSound();
  ableToRisingP = false;
  ableToShortJump = ableToRoll = ableToDuck = ducking = false;
  ableToMK = ableToHK = false;
  FreshRoute();
  startersDone = endersDone = 0;
  doingSpecial = doingRisingP = true;
  ableToLP = ableToParry = jumping = ableTo4K = ableToLK = ableToMP = ableToHP = ableTo4P = false;
  SetAnimTrigger(SpecialAnim::kRisingP);
  co_await engine::Wait(kFirstLook);
  while (doingRisingP) {
    if (doingSuper || doingDP) {
      // A super, the demon or an uppercut took over; `doingSpecial` waits for the idle event.
      doingRisingP = false;
      co_return;
    }
    if (jumping || doing4K || doing4P) {
      doingSpecial = doingRisingP = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
  ableToHK = ableTo4K = ableToMP = ableToHP = ableTo4P = ableToMK = false;
  ableToShortJump = ableToRoll = ableToLP = ableToLK = ableToParry = ableToDuck = true;
  doingRisingP = doingSpecial = false;
}
