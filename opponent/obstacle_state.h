#pragma once
// Stands while the obstacle phase runs: it starts the run and hands back when the run is over.
#include "opponent/enemy_state_base.h"

class ObstacleState : public EnemyStateBase {
 public:
  using EnemyStateBase::EnemyStateBase;

  void UpdateState() override;
  void ToAttackState2() override;
  void Ready();
  void StartSpawning();
  void StartExamSpawning(int exam);
  void TransitionBack();
  void WaitForReady();
  void Obstacle();

  bool doOnce = false;
};
