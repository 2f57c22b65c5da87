#pragma once
// An earlier attacking state that plays a slice of the attack table; nothing switches to it.
#include "opponent/enemy_state_base.h"

class AttackState : public EnemyStateBase {
 public:
  using EnemyStateBase::EnemyStateBase;

  void UpdateState() override;
  void Attack();
  void Defend();
  void BlockDone();
  void PlayerHurt();
  void UpdateHits() {}

  bool decided = false;
  bool defending = false;
  float defenceTimer = 0;
  float endTimer = 0;
  int attacksThrown = 0;
};
