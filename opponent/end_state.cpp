/*
 * Runs the ending on the state's first update; later updates do nothing, because doOnce is cleared
 * and nothing here sets it again.
 */
#include "opponent/end_state.h"

#include "engine/platform/random.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"

void EndState::UpdateState() {
  if (!doOnce) return;
  Ending();
  doOnce = false;
}

void EndState::Ending() {
  enemy.TurnCollidersOff();
  enemy.ShowColour(StateColour::kBlack);
  // Bag and fighter are looked up separately, so a missing one does not keep the other from being
  // told.
  if (Bag* owner = enemy.BagOrNull()) {
    owner->Celebrate();
    owner->gameOverBool = true;
  }
  if (Player* fighter = enemy.PlayerOrNull()) fighter->gameOverBool = true;
}

void EndState::ToAttackState2() {
  EnemyStateBase::ToAttackState2();
  idleTimer = 0;
}

void EndState::ToIdleState() { ToIdleAfterDrawingRest(); }
