#include "fight/breaking_state.h"

#include "engine/core/log.h"
#include "fighter/player.h"
#include "fight/state_pattern_exams.h"

namespace {
constexpr int kControlsOn = 1;
}

// Every frame, as the exam has always done: the fighter's controls stay on whatever turned them off.
void BreakingState::UpdateState() {
  exam_.ColourFlag(true);
  engine::Log::Info("breaking st8");
  if (!exam_.player) return;
  if (auto* fighter = exam_.player->GetComponent<Player>()) fighter->TurnOn(kControlsOn);
}

void BreakingState::ToIntroState() { exam_.currentState = exam_.examIntroState.get(); }
void BreakingState::ToBreakingState() { engine::Log::Info("Cant transition to same state"); }
