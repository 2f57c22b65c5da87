#include "fight/tutorial_state.h"

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "fight/tutorial_manager.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr int kIdleDurationsDrawn = 2;  // the idle pause is 0 or 1 s
}

void TutorialState::UpdateState() {}

void TutorialState::MoveTo(const std::unique_ptr<IEnemyState>& next) {
  if (!next) return engine::Log::Warn("TutorialState: the machine has no such state yet");
  enemy.currentState = next.get();
}

void TutorialState::ToIdleState() {
  enemy.idleDuration = static_cast<float>(enemy.random().Range(0, kIdleDurationsDrawn));
  MoveTo(enemy.idleState);
}
void TutorialState::ToAttackState() { MoveTo(enemy.attackState); }
void TutorialState::ToAttackState2() { MoveTo(enemy.attackState2); }
void TutorialState::ToStunState() { MoveTo(enemy.stunState); }
void TutorialState::ToHurtState() { MoveTo(enemy.hurtState); }
void TutorialState::ToIntroState() { MoveTo(enemy.introState); }
void TutorialState::ToTutorialState() { engine::Log::Info("Cant transition to same state"); }
void TutorialState::ToEndState() { MoveTo(enemy.endState); }
void TutorialState::ToObstacleState() { MoveTo(enemy.obstacleState); }
void TutorialState::ToRockState() { MoveTo(enemy.rockState); }
void TutorialState::ToRageState() { MoveTo(enemy.rageState); }

void TutorialState::PlayFirstThing() {
  if (enemy.player) enemy.player->SkipReset();
  engine::Log::Info("PL 1st TH");
  enemy.TurnCollidersOff();
  enemy.TurnCollidersOn();
  UIManager* hub = enemy.uiManager ? enemy.uiManager->GetComponent<UIManager>() : nullptr;
  if (hub == nullptr) return engine::Log::Warn("TutorialState: no HUD hub for the movement zone");
  hub->TurnMovementColliderON();
}

void TutorialState::GoToAction(int /*index*/) {
  UIManager* hub = enemy.uiManager ? enemy.uiManager->GetComponent<UIManager>() : nullptr;
  if (hub == nullptr || !hub->tutorialManager) {
    return engine::Log::Warn("TutorialState: no tutorial director on the HUD hub");
  }
  hub->tutorialManager->IndicateSwipeUp();
}

void TutorialState::TurnCollidersOff() { enemy.TurnCollidersOff(); }
