#include "fight/tutorial_state.h"

#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "fight/tutorial_manager.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/attack_state.h"
#include "opponent/attack_state2.h"
#include "opponent/end_state.h"
#include "opponent/hurt_state.h"
#include "opponent/idle_state.h"
#include "opponent/intro_state.h"
#include "opponent/obstacle_state.h"
#include "opponent/rage_state.h"
#include "opponent/rock_state.h"
#include "opponent/state_pattern_enemy.h"
#include "opponent/stun_state.h"

namespace {
constexpr int kIdleDurationsDrawn = 2;  // the idle pause is 0 or 1 s
}

void TutorialState::UpdateState() {}

void TutorialState::MoveTo(IEnemyState* next) {
  if (!next) return engine::Log::Warn("TutorialState: the machine has no such state");
  enemy.currentState = next;
}

void TutorialState::ToIdleState() {
  enemy.idleDuration = static_cast<float>(enemy.random().Range(0, kIdleDurationsDrawn));
  MoveTo(enemy.idleState.get());
}
void TutorialState::ToAttackState() { MoveTo(enemy.attackState.get()); }
void TutorialState::ToAttackState2() { MoveTo(enemy.attackState2.get()); }
void TutorialState::ToStunState() { MoveTo(enemy.stunState.get()); }
void TutorialState::ToHurtState() { MoveTo(enemy.hurtState.get()); }
void TutorialState::ToIntroState() { MoveTo(enemy.introState.get()); }
void TutorialState::ToTutorialState() { engine::Log::Info("Cant transition to same state"); }
void TutorialState::ToEndState() { MoveTo(enemy.endState.get()); }
void TutorialState::ToObstacleState() { MoveTo(enemy.obstacleState.get()); }
void TutorialState::ToRockState() { MoveTo(enemy.rockState.get()); }
void TutorialState::ToRageState() { MoveTo(enemy.rageState.get()); }

void TutorialState::PlayFirstThing() {
  RecordCall(calls, "TutorialState", "PlayFirstThing");
  if (enemy.player) enemy.player->SkipReset();
  engine::Log::Info("PL 1st TH");
  enemy.TurnCollidersOff();
  enemy.TurnCollidersOn();
  UIManager* hub = enemy.uiManager ? enemy.uiManager->GetComponent<UIManager>() : nullptr;
  if (hub == nullptr) return engine::Log::Warn("TutorialState: no HUD hub for the movement zone");
  hub->TurnMovementColliderON();
}

void TutorialState::GoToAction(int index) {
  RecordCall(calls, "TutorialState", "GoToAction", index);
  UIManager* hub = enemy.uiManager ? enemy.uiManager->GetComponent<UIManager>() : nullptr;
  if (hub == nullptr || !hub->tutorialManager) {
    return engine::Log::Warn("TutorialState: no tutorial director on the HUD hub");
  }
  hub->tutorialManager->IndicateSwipeUp();
}

void TutorialState::TurnCollidersOff() { enemy.TurnCollidersOff(); }
