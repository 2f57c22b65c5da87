/*
 * Moves the opponent's state machine by overwriting the shared currentState pointer; each plain
 * switch passes its target through SwitchTo. No enter or exit hook runs here, so a state that
 * needs preparation does it in its own override before calling the base version. Two helpers add a
 * random rest and a knock-out delay.
 */
#include "opponent/enemy_state_base.h"

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fighter/player.h"
#include "fight/tutorial_state.h"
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

void EnemyStateBase::SwitchTo(IEnemyState* next) {
  if (next == this) {
    engine::Log::Info("Cant transition to same state");
    return;
  }
  enemy.currentState = next;
}

void EnemyStateBase::ToIdleAfterDrawingRest() {
  enemy.idleDuration = enemy.random().Range(0.0f, 1.0f);
  // The qualified call skips virtual dispatch. Overrides such as EndState::ToIdleState call this
  // helper, so a virtual call would recurse without end.
  EnemyStateBase::ToIdleState();
}

void EnemyStateBase::EndAfterKnockOut(float& endTimer) {
  constexpr float kEndDelay = 2;  // s of knock-out seen before the end state
  Player* fighter = enemy.player.get();
  if (fighter == nullptr || !fighter->KnockOutBool) return;
  // The timer belongs to the calling state and is not reset here; at 0.02 s a frame the switch
  // comes after about 100 calls.
  endTimer += enemy.time().deltaTime;
  if (endTimer >= kEndDelay) EnemyStateBase::ToEndState();
}

void EnemyStateBase::ToIdleState() { SwitchTo(enemy.idleState.get()); }
void EnemyStateBase::ToAttackState() { SwitchTo(enemy.attackState.get()); }
void EnemyStateBase::ToAttackState2() { SwitchTo(enemy.attackState2.get()); }
void EnemyStateBase::ToStunState() { SwitchTo(enemy.stunState.get()); }
void EnemyStateBase::ToHurtState() { SwitchTo(enemy.hurtState.get()); }
void EnemyStateBase::ToIntroState() { SwitchTo(enemy.introState.get()); }
void EnemyStateBase::ToTutorialState() { SwitchTo(enemy.tutorialState.get()); }
void EnemyStateBase::ToEndState() { SwitchTo(enemy.endState.get()); }
void EnemyStateBase::ToObstacleState() { SwitchTo(enemy.obstacleState.get()); }
void EnemyStateBase::ToRockState() { SwitchTo(enemy.rockState.get()); }
void EnemyStateBase::ToRageState() { SwitchTo(enemy.rageState.get()); }
