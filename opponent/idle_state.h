#pragma once
// An earlier resting state; nothing in the fight switches to it.
#include "opponent/enemy_state_base.h"

class IdleState : public EnemyStateBase {
 public:
  using EnemyStateBase::EnemyStateBase;

  void UpdateState() override;
  void ToAttackState2() override;
  void Idle();
  void IdleNew() { ToAttackState2(); }

  float idleTimer = 0;
  bool waitingIdle = false;
};
