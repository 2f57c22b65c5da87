/*
 * Waits out enemy.idleDuration once Idle() has armed the timer, then moves to the attack state;
 * attackBool cuts the wait short.
 */
#include "opponent/idle_state.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "fighter/player.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"

void IdleState::UpdateState() {
  enemy.ShowColour(StateColour::kGreen);
  if (waitingIdle) {
    idleTimer += enemy.time().deltaTime;
    if (idleTimer >= enemy.idleDuration) ToAttackState2();
  }
  if (enemy.attackBool) ToAttackState2();
  Player* fighter = enemy.player.get();
  // Tested last, so a knock-out still asks for the end state after an attack switch in the same
  // update.
  if (fighter != nullptr && fighter->KnockOutBool) {
    engine::Log::Info("GaME OVeR");
    ToEndState();
  }
}

void IdleState::Idle() {
  engine::Log::Info("IDLE ST8");
  enemy.attackBool = false;
  enemy.ShowColour(StateColour::kGreen);
  idleTimer = 0;
  waitingIdle = true;
}

void IdleState::ToAttackState2() {
  idleTimer = 0;
  waitingIdle = false;
  EnemyStateBase::ToAttackState2();
}
