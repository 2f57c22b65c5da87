#pragma once
// An earlier taunting state after a hit; nothing switches to it.
#include "opponent/enemy_state_base.h"

class HurtState : public EnemyStateBase {
 public:
  using EnemyStateBase::EnemyStateBase;

  void UpdateState() override;
  void ToAttackState() override;
  void ToIdleState() override;
  void Taunt();

  float tauntTimer = 0;

 private:
  void ReturnToFight();
};
