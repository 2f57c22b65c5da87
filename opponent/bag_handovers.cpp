// The bag's mode hand-overs: the obstacle phase and the exam course, rage, stone armour, the
// tutorial's scripted moments, the celebration of a knock-out and the return after a revive.
#include "common/bag_mode_names.h"
#include "common/bag_names.h"
#include "common/call_record.h"
#include "common/current_exam.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/anim/animator.h"
#include "engine/store/prefs.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "fight/rhythm_bar.h"
#include "fight/tutorial_state.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/touch_examples.h"
#include "opponent/attack_state2.h"
#include "opponent/bag.h"
#include "opponent/bar_script.h"
#include "opponent/obstacle_state.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/fx_manager.h"
#include "presentation/flash_white.h"

namespace {
constexpr const char* kOwner = "Bag";

// Obstacle hand-over, after the rage pose shows: a beat, then the zoom-out, then the run.
constexpr float kBeforeZoomOut = 0.5f;
constexpr float kBeforeRun = 1.4f;
// Exam course: the dash-out, then the zoom-out and the step back, then the course.
constexpr float kExamDashOut = 2.5f;
constexpr float kExamBeforeCourse = 3;
constexpr float kObstacleAgainAfter = 3.2f;
constexpr float kDemoPunchWindUp = 0.6f;
constexpr float kDemoPunchCoolDown = 2.6f;
constexpr float kGetUpSway = 0.6f;
constexpr float kBeforeCelebrationPose = 1;
constexpr float kBeforeDab = 1;
constexpr float kDabLasts = 2;

constexpr int kStoneOn = 3;
constexpr int kRageOn = 4;
constexpr int kBackToNormal = 5;
constexpr int kAfterRage = 1;
constexpr int kStoneOverlay = 3;
constexpr int kRhythmClear = 0;
constexpr int kCelebrationDraws = 2;  // 0 "celebrationA", 1 "celebrationB"
}  // namespace

engine::Routine Bag::WaitForBodyState(std::string state) {
  if (!bodyAnimator) {
    MissingOnce("body animator to wait for \"" + state + "\" on");
    co_return;
  }
  while (bodyAnimator && !bodyAnimator->IsInState(state)) co_await engine::NextFrame();
}

// ---- Obstacle phase ----

void Bag::TransitionObstacleMode() {
  RecordCall(calls, kOwner, "TransitionObstacleMode");
  StartRoutine(TransitionObstacleModeCor());
}

engine::Routine Bag::TransitionObstacleModeCor() {
  BodyTrigger(BagModeParam::kRage);
  co_await WaitForBodyState(std::string(BagModeState::kRage));
  co_await engine::Wait(kBeforeZoomOut);
  if (uiManager) uiManager->ZoomOutCamera();
  co_await engine::Wait(kBeforeRun);
  if (playerInstance) playerInstance->MoveBack();
  if (spEnemy) {
    spEnemy->obstacleState->StartSpawning();
  } else {
    MissingOnce("StatePatternEnemy on the bag");
  }
}

void Bag::TransitionExamObstacleMode(int mode) {
  RecordCall(calls, kOwner, "TransitionExamObstacleMode", mode);
  StartRoutine(ExamObstacleModeCor(mode));
}

engine::Routine Bag::ExamObstacleModeCor(int exam) {
  BodyTrigger(BagBodyParam::kDashOut);
  co_await engine::Wait(kExamDashOut);
  if (uiManager) uiManager->ZoomOutCamera();
  if (playerInstance) playerInstance->MoveBack();
  co_await engine::Wait(kExamBeforeCourse);
  if (!spEnemy) {
    MissingOnce("StatePatternEnemy on the bag");
    co_return;
  }
  // Whatever state runs by now, the course takes over without the obstacle hand-over.
  spEnemy->attackState2->ToObstacleState2();
  spEnemy->obstacleState->StartExamSpawning(exam);
}

void Bag::TellSpeReadyToTransish() {
  RecordCall(calls, kOwner, "TellSpeReadyToTransish");
  if (spEnemy) spEnemy->obstacleState->Ready();
}

void Bag::TransitionBackIn() {
  RecordCall(calls, kOwner, "TransitionBackIn");
  BodyTrigger(BagBodyParam::kJumpIn);
}

void Bag::ToAttackStateFromObstacleState() {
  RecordCall(calls, kOwner, "ToAttackStateFromObstacleState");
  engine::Log::Info("shouldnt happen ?");
  if (spEnemy) spEnemy->obstacleState->ToAttackState2();
  if (obstacleMode && (examOrEndless == CurrentExam::kEndless || examOrEndless == CurrentExam::kTutorial)) {
    obstacleMode = false;
  }
}

void Bag::NoTransishObstacle() {
  RecordCall(calls, kOwner, "NoTransishObstacle");
  StartRoutine(NoTransishObstacleCor());
}

engine::Routine Bag::NoTransishObstacleCor() {
  co_await engine::Wait(kObstacleAgainAfter);
  if (spEnemy) spEnemy->transitionToObstacleOK = true;
}

// ---- Rage ----

void Bag::SwitchRageOn() {
  RecordCall(calls, kOwner, "SwitchRageOn");
  rageMode = true;
  BodyTrigger(BagModeParam::kAngryNow);
  if (flashWhite) flashWhite->StayRed();
  if (glow2) glow2->SetEnabled(true);
  if (rhythmBarScr) {
    rhythmBarScr->InvulOnGainBar(true);
    rhythmBarScr->SetState(kRhythmClear);
  }
  if (spEnemy) spEnemy->ChangeBagTypeAndState(kRageOn);
  // The bar's rage meter ends rage when it has drained.
  if (healthBarObj) healthBarObj->RageOn();
  else MissingOnce("BarScript on \"BagHealth\"");
}

void Bag::SwitchRageOff() {
  RecordCall(calls, kOwner, "SwitchRageOff");
  rageMode = false;
  if (rhythmBarScr) rhythmBarScr->InvulOnGainBar(false);
  if (spEnemy) {
    spEnemy->ChangeBagTypeAndState(kBackToNormal);
    spEnemy->WaitForNextSpecial(kAfterRage);
  }
  if (flashWhite) flashWhite->ReturnRed();
  RhythmBroken();
  if (glow2) glow2->SetEnabled(false);
}

// ---- Stone armour ----

void Bag::ClobberingTime() {
  RecordCall(calls, kOwner, "ClobberingTime");
  if (rockUp) return;
  // A second call while the armour is still rising would play the stone-up twice and send the
  // rock code twice; the rising armour counts as up.
  if (clobbering_.running()) return;
  clobbering_ = StartRoutine(ClobberingCor());
}

engine::Routine Bag::ClobberingCor() {
  co_await WaitForBodyState(std::string(BagBodyState::kIdle));
  BodyTrigger(BagModeParam::kRockUp);
  co_await WaitForBodyState(std::string(BagModeState::kRockUp));
  SetOverlapGraphics(kStoneOverlay);
  if (fxManager) fxManager->SetStoned(true);
  rockUp = true;
  if (spEnemy) spEnemy->ChangeBagTypeAndState(kStoneOn);
  if (healthBarObj) healthBarObj->RockOn();
}

// ---- Tutorial ----

void Bag::TellSpeReadyTutorial() {
  RecordCall(calls, kOwner, "TellSpeReadyTutorial");
  if (spEnemy) spEnemy->tutorialState->PlayFirstThing();
}

void Bag::TellSpeTutorialStart() {
  RecordCall(calls, kOwner, "TellSpeTutorialStart");
  if (spEnemy) spEnemy->TutorialStart();
}

void Bag::TutorialToEndless() {
  RecordCall(calls, kOwner, "TutorialToEndless");
  tutorialON = false;
  if (spEnemy) {
    spEnemy->ToEndlessMode();
  } else {
    MissingOnce("StatePatternEnemy on the bag");
  }
  examOrEndless = CurrentExam::kEndless;
  if (rhythmBarScr) rhythmBarScr->ResetBar();
  prefs().SetInt(SaveKeys::kTutorialComplete, 1);
}

void Bag::LowPunchTutorial() {
  RecordCall(calls, kOwner, "LowPunchTutorial");
  if (tutorialPunch) return;
  StartRoutine(LowPunchTutorialCor());
}

engine::Routine Bag::LowPunchTutorialCor() {
  tutorialPunch = true;
  co_await engine::Wait(kDemoPunchWindUp);
  SequencedAtk(AttackSequence(1, std::string(BagAttackName::kLowAtk)));
  co_await engine::Wait(kDemoPunchCoolDown);
  tutorialPunch = false;
}

// ---- Get-up, celebration and the return after a revive ----

void Bag::ReturnToFight() {
  RecordCall(calls, kOwner, "ReturnToFight");
  StartRoutine(ReturnToFightCo());
}

engine::Routine Bag::ReturnToFightCo() {
  BodyBool(BagModeParam::kFrontSwayBl, true);
  BodyBool(BagBodyParam::kGetBackUp, true);
  co_await engine::Wait(kGetUpSway);
  BodyBool(BagModeParam::kFrontSwayBl, false);
  BodyBool(BagBodyParam::kGetBackUp, false);
}

void Bag::BackInAttackMode() {
  RecordCall(calls, kOwner, "BackInAttackMode");
  BodyBool(BagModeParam::kCelebrationA, false);
  BodyBool(BagModeParam::kCelebrationB, false);
  PopOff();
  if (!spEnemy) {
    MissingOnce("StatePatternEnemy on the bag");
    return;
  }
  // The revived fighter meets the bag attacking again, not left in its end state; a bag held in
  // its lesson has no attack mode to go back to.
  if (spEnemy->currentState == static_cast<IEnemyState*>(spEnemy->tutorialState.get())) return;
  spEnemy->AttackMode();
}

void Bag::Celebrate() {
  RecordCall(calls, kOwner, "Celebrate");
  StartRoutine(CelebrationTransition());
  // The fighter's end-of-fight skip comes on with the celebration.
  if (touchExamples) touchExamples->AnyKeyOn();
}

engine::Routine Bag::CelebrationTransition() {
  co_await engine::Wait(kBeforeCelebrationPose);
  const bool first = random().Range(0, kCelebrationDraws) == 0;
  BodyBool(first ? BagModeParam::kCelebrationA : BagModeParam::kCelebrationB, true);
  co_await engine::Wait(kBeforeDab);
  StartRoutine(DabTransition());
}

engine::Routine Bag::DabTransition() {
  co_await engine::Wait(kDabLasts);
  if (playerInstance) playerInstance->doneCelebrating = true;
}
