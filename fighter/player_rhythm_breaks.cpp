// The rhythm breaks the stunned bag's HUD buttons open, and the finisher slider's outcomes.
//
// Both breaks freeze the fighter's basic actions while the dial runs; every way out of a break
// (a graded tap, a run-out) gives them back, so no tap or timing can leave the fighter stuck.
#include <string>

#include "common/codes.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fight/ui_manager.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "fighter/player_jump_names.h"
#include "fighter/player_skills.h"
#include "presentation/audio_manager.h"

namespace {
constexpr float kFireballZoneDelay = 0.4f;  // s before the fireball break's tap zone opens
const engine::Vec3 kThrowOffset{-0.4f, 2, 0};
constexpr int kSpawnFireball = 2;  // `objToSpawnForRB`: the throw spawns the projectile
constexpr int kSpawnNothing = 0;
constexpr int kFireballPerfect = 2;  // `ThrowFBCor` arguments per grade
constexpr int kFireballGood = 1;
constexpr int kFireballBad = 0;
}  // namespace

void Player::SetBreakPermissions(bool on) {
  ableToShortJump = ableToRoll = ableToDuck = ableToJump = ableToParry = ableToLP = ableToLK = on;
}

void Player::ShowBreakButtons(bool guardBreak, bool demon) {
  if (!uiManager) {
    engine::Log::Info("Player: no UIManager for the rhythm-break buttons");
    return;
  }
  if (!guardBreak) uiManager->SetGuardBreakButtonON(false);
  if (!demon) uiManager->SetDemonButtonON(false);
}

void Player::FinisherTapZone(bool on) {
  if (activeBA)
    activeBA->TurnColliderOn(on);
  else
    engine::Log::Info("Player: no ActiveBusass for the finisher's tap zone");
}

void Player::BullehPaRhythmBreak() {
  Record("BullehPaRhythmBreak");
  // Behind the end screen the controls stay on; a beaten fighter must not open a break.
  if (ControlsLocked()) return;
  if (tutorialOn) {
    ShowBreakButtons(false, true);
    if (uiManager) uiManager->TutorialActionDone(TutorialAction::kRhythmBreakFireball);
  }
  if (nunchakuStance) {
    ShowBreakButtons(false, true);
    NormalStance(1);
  }
  if (activeBA)
    activeBA->ActivateSlider("BULLEHPA");
  else
    engine::Log::Info("Player: no ActiveBusass to open the fireball break");
  const bool demonUnlocked = playerSkills && playerSkills->DemonUnlocked();
  ShowBreakButtons(false, !demonUnlocked);
  SetBreakPermissions(false);
  StartRoutine(TurnTouchOnForRhythmBreak());
  SetAnimTrigger(JumpAnim::kBullehPaRB);
  SetAnimBool(JumpAnim::kBullehPaRB2, true);
}

engine::Routine Player::TurnTouchOnForRhythmBreak() {
  engine::Log::Info("TURN ON PLS");
  co_await engine::Wait(kFireballZoneDelay);
  FinisherTapZone(true);
}

void Player::FailBullehPaRhythmBreak() {
  // A perfect break earlier leaves 2 here, and the released throw would spawn a fireball the
  // player never earned.
  objToSpawnForRB = kSpawnNothing;
  SetAnimBool(JumpAnim::kBullehPaRB2, false);
  SetBreakPermissions(true);
}

void Player::DemonRhythmBreak() {
  Record("DemonRhythmBreak");
  if (ControlsLocked()) return;
  if (nunchakuStance) NormalStance(1);
  ableComboSpecial = false;
  ShowBreakButtons(false, false);
  if (activeBA)
    activeBA->ActivateSlider("DEMON");
  else
    engine::Log::Info("Player: no ActiveBusass to open the demon break");
  SetBreakPermissions(false);
  recordingDemon = true;
  StartRoutine(CheckDemonInputs());
  // The opening's delayed switch enables the collider, but its object stays hidden until the
  // code is typed.
  FinisherTapZone(false);
}

void Player::FailDemonRhythmBreak() {
  KOmethod1();
  engine::Log::Info("fail dem rh br");
  FinisherTapZone(false);
  ableToShortJump = ableToRoll = true;
  demonInputIndex = 1;
  recordingDemon = false;
  ableToJump = ableToDuck = ableToParry = ableToLP = ableToLK = true;
}

void Player::TimedAttack(int i, int j) {
  switch (j) {
    case FinisherCode::k360Kick:
      if (i == TimingGrade::kPerfect)
        StartRoutine(DoInstantDP());
      else if (i == TimingGrade::kBad)
        TwistKickCombo();
      break;
    case FinisherCode::kSweep:
      if (i == TimingGrade::kBad) TwistKickCombo();
      break;
    case FinisherCode::kBullehPa:
      if (KnockOutBool) break;
      if (i == TimingGrade::kPerfect) {
        StartRoutine(ThrowFBCor(kFireballPerfect));
      } else if (i == TimingGrade::kGood) {
        StartRoutine(ThrowFBCor(kFireballGood));
        if (assistAnim)
          assistAnim->SetTrigger(JumpAnim::kThrowFS);
        else
          engine::Log::Info("Player: no assist controller for the fight-stick throw");
        // After the throw's first step on purpose: the good grade frees the fighter during it.
        SetBreakPermissions(true);
      } else if (i == TimingGrade::kBad) {
        StartRoutine(ThrowFBCor(kFireballBad));
      }
      break;
    case FinisherCode::kDemon:
      if (i == TimingGrade::kPerfect) {
        if (demonRequirements && !KnockOutBool) StartRoutine(DemonCor());
      } else {
        // A good or bad tap ends the break as a run-out does: the knock-down alone would leave
        // the fighter without moves whenever it starts no hurt (hurt boxes down after a hit).
        if (i == TimingGrade::kBad) {
          engine::Log::Info("J=4");
          KOmethod1();
        }
        SetBreakPermissions(true);
      }
      break;
    default:
      break;
  }
  engine::Log::Info("turn off here? ");
  FinisherTapZone(false);
  if (j == FinisherCode::kDemon) {
    recordingDemon = false;
    demonInputIndex = 1;
  }
}

void Player::BullehPaRBTimeToSpawnObj() {
  Record("BullehPaRBTimeToSpawnObj");
  if (objToSpawnForRB != kSpawnFireball) return;
  if (audioManager)
    audioManager->PlayFireballSound();
  else
    engine::Log::Info("Player: no AudioManager for the fireball sound");
  if (!fireBallRB.valid()) {
    engine::Log::Info("Player: no rhythm-break fireball template");
    return;
  }
  Instantiate(fireBallRB, currentPosition + kThrowOffset);
}
