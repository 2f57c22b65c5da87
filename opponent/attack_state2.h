#pragma once
// The main attacking state: defence windows that end in attacks, a pace clock that adds more,
// and special moves drawn from a pool the bag's type and the belt exam fill.
#include <vector>

#include "opponent/enemy_state_base.h"

class Bag;

class AttackState2 : public EnemyStateBase {
 public:
  using EnemyStateBase::EnemyStateBase;

  void UpdateState() override;
  void ToEndState() override;
  void ToObstacleState() override;
  void ToRageState() override;
  void ToRockState() override;
  void ToObstacleState2();

  void SetSpecials(int set);
  void WaitNextSpecial(int i);
  void SequenceOfDefense();
  void SequenceOfAttacks();
  void BagSpecialAttack();
  void StopBlocking();

  // Event handlers, reached through the machine.
  void BagHurt();
  void BagHurtDone();
  void BagPunished();
  int ChangeNumber();
  void InterruptedAttack();
  void ResetAfterHurt();
  void DoneAttacking();
  void BlockingDone();
  void PlayerAttackingDone();
  void PlayerHurt();
  void PlayerHurtDuringRage();
  void RhythmBroken();

  // Kept for buttons and events; nothing of ours calls them.
  void PlayerAttacking() { playerAttackingDoneBl = false; }
  void BlockAllHeal();
  void ChangeBagType(int type);
  void DecideFirstAction();
  void DecideNextAction(int n);
  void Attack() { SequenceOfAttacks(); }
  void Def() { SequenceOfDefense(); }
  void TurnBlocksOff();
  bool BlockIncomingAttack(float timeLeft);
  void PrepObstacleState() { ToObstacleState(); }
  int Combination() const { return 0; }
  void UpdateHits() {}

  int combinationNumber = 1;
  int currentBagType = 0;
  std::vector<int> availableIndexes;
  bool defAdded = false;
  bool def2Added = false;
  bool rageAdded = false;
  bool rockAdded = false;
  bool ableToRocketMode = true;
  bool waitForNextObstacleState = false;
  float waitForNextObstacleStateTimer = 70;
  bool waitForRageState = false;
  float waitForRageStateTimer = 50;
  bool waitForStoned = false;
  float stonedOnBreakTimer = 0;
  bool defenseWaitTimerStart = false;
  float defenseWaitTimer = 0;
  bool blocking = false;
  bool playerAttackingDoneBl = true;
  bool justDidAtk = false;
  float atkTimer = 0;
  bool duringHurt = false;
  float hurtTimer = 0;
  float endTimer = 0;
  int regularAttacksDone = 0;
  int attacksDone = 0;
  bool doOnce2 = true;

 private:
  void BlockIncomingHits();
  void PlayEntry(int entry);
  float Delta() const;
  Bag* TheBag() const;
};
