// The bag's mode hand-overs that the state machine reaches: the obstacle phase, rage, stone armour,
// the celebration and the tutorial's ready signals.
#include "common/call_record.h"
#include "common/current_exam.h"
#include "engine/core/log.h"
#include "fight/tutorial_state.h"
#include "fighter/player.h"
#include "fighter/touch_examples.h"
#include "opponent/bag.h"
#include "opponent/bar_script.h"
#include "opponent/obstacle_state.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/fx_manager.h"

namespace {
constexpr const char* kOwner = "Bag";
constexpr float kCelebrationLasts = 4;    // s
constexpr int kRageOn = 4;
constexpr int kBackToNormal = 5;
constexpr int kStoneOn = 3;
constexpr int kAfterRage = 1;
constexpr int kStoneOverlay = 3;
}  // namespace

void Bag::TransitionObstacleMode() {
  RecordCall(calls, kOwner, "TransitionObstacleMode");
  if (spEnemy) spEnemy->obstacleState->StartSpawning();
}

void Bag::TransitionBackIn() { RecordCall(calls, kOwner, "TransitionBackIn"); }
void Bag::ReturnToFight() { RecordCall(calls, kOwner, "ReturnToFight"); }

void Bag::ToAttackStateFromObstacleState() {
  RecordCall(calls, kOwner, "ToAttackStateFromObstacleState");
  engine::Log::Info("shouldnt happen ?");
  if (spEnemy) spEnemy->obstacleState->ToAttackState2();
  if (obstacleMode && (examOrEndless == CurrentExam::kEndless || examOrEndless == CurrentExam::kTutorial)) {
    obstacleMode = false;
  }
}

void Bag::SwitchRageOn() {
  RecordCall(calls, kOwner, "SwitchRageOn");
  rageMode = true;
  if (spEnemy) spEnemy->ChangeBagTypeAndState(kRageOn);
  // The bar's rage meter ends rage when it has drained.
  if (healthBarObj) healthBarObj->RageOn();
  else MissingOnce("BarScript on \"BagHealth\"");
}

void Bag::SwitchRageOff() {
  RecordCall(calls, kOwner, "SwitchRageOff");
  rageMode = false;
  if (spEnemy) {
    spEnemy->ChangeBagTypeAndState(kBackToNormal);
    spEnemy->WaitForNextSpecial(kAfterRage);
  }
}

void Bag::ClobberingTime() {
  RecordCall(calls, kOwner, "ClobberingTime");
  if (rockUp) return;
  rockUp = true;
  SetOverlapGraphics(kStoneOverlay);
  if (fxManager) fxManager->SetStoned(true);
  if (spEnemy) spEnemy->ChangeBagTypeAndState(kStoneOn);
  if (healthBarObj) healthBarObj->RockOn();
}

void Bag::Celebrate() {
  RecordCall(calls, kOwner, "Celebrate");
  // The fighter's end-of-fight skip comes on with the celebration.
  if (touchExamples) touchExamples->AnyKeyOn();
  Invoke(
      "DoneCelebrating",
      [this] {
        if (playerInstance) playerInstance->doneCelebrating = true;
      },
      kCelebrationLasts);
}

void Bag::TellSpeReadyTutorial() {
  RecordCall(calls, kOwner, "TellSpeReadyTutorial");
  if (spEnemy) spEnemy->tutorialState->PlayFirstThing();
}

void Bag::TellSpeTutorialStart() {
  RecordCall(calls, kOwner, "TellSpeTutorialStart");
  if (spEnemy) spEnemy->TutorialStart();
}
