#pragma once
// The raging bag: flurries of three-blow attacks, one after another, until the rage drains.
#include "opponent/enemy_state_base.h"

class RageState : public EnemyStateBase {
 public:
  using EnemyStateBase::EnemyStateBase;

  void UpdateState() override;
  void RageInit();
  void Raging() {}
  void SequenceOfAttacks();
  void BagFluryAttack();
  void NextAttack();
  void Taunt();
  void BagHurtDone();
  void SequenceOfDefense();

  float endTimer = 0;
  bool doOnce = true;
};
