#pragma once
// Closes the fight after the fighter's knock-out: colliders off, the bag celebrates, both sides
// hear the game is over. The ending runs once per fight.
#include "opponent/enemy_state_base.h"

class EndState : public EnemyStateBase {
 public:
  using EnemyStateBase::EnemyStateBase;

  void UpdateState() override;
  void ToAttackState2() override;
  void ToIdleState() override;
  void Ending();
  void BackToAttacking() { ToAttackState2(); }

  float idleTimer = 0;
  bool doOnce = true;
};
