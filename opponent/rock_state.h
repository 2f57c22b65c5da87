#pragma once
// The stone-armoured bag: a three-blow combination every 6 to 10 s, each thrown three times, and
// no defence while the armour holds.
#include "opponent/enemy_state_base.h"

class RockState : public EnemyStateBase {
 public:
  using EnemyStateBase::EnemyStateBase;

  void UpdateState() override;
  void NextAttack();
  void MemoryAttack();
  int ChangeNumber();
  void NextAttack2() { waitForNext = true; }
  void Taunt();
  void BagPunished() { combinationNumber = ChangeNumber(); }
  void Attack();

  int combinationNumber = 1;
  float endTimer = 0;
  bool waitForNext = false;
  float waitForNextTimer = 0;
  int doneAtkNTimes = 0;
  bool doOnce = true;

 private:
  void Opening();
};
