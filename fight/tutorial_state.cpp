/*
 * The opponent's state during the tutorial: it does no work per frame and acts only when called.
 * PlayFirstThing prepares the fighter, the colliders and the movement zone, GoToAction opens the
 * director's first step, and ToIdleState leaves for the idle state.
 */
#include "fight/tutorial_state.h"

#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "fight/tutorial_manager.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/idle_state.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr int kIdleDurationsDrawn = 2;  // the idle pause is 0 or 1 s
}

void TutorialState::UpdateState() {}

void TutorialState::ToIdleState() {
  // Drawn before the switch, so the idle state starts with its new pause already in place.
  enemy.idleDuration = static_cast<float>(enemy.random().Range(0, kIdleDurationsDrawn));
  SwitchTo(enemy.idleState.get());
}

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

// The index is only recorded: whatever its value, step 1 opens, and the later steps follow from
// the director's own NextAction.
void TutorialState::GoToAction(int index) {
  RecordCall(calls, "TutorialState", "GoToAction", index);
  UIManager* hub = enemy.uiManager ? enemy.uiManager->GetComponent<UIManager>() : nullptr;
  if (hub == nullptr || !hub->tutorialManager) {
    return engine::Log::Warn("TutorialState: no tutorial director on the HUD hub");
  }
  hub->tutorialManager->IndicateSwipeUp();
}

void TutorialState::TurnCollidersOff() { enemy.TurnCollidersOff(); }
