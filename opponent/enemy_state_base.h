#pragma once
// The plain switches every opponent state shares: each points the machine at another state, and a
// switch to the running state itself is refused with a log line.
#include "opponent/i_enemy_state.h"

class StatePatternEnemy;

class EnemyStateBase : public IEnemyState {
 public:
  explicit EnemyStateBase(StatePatternEnemy& statePatternEnemy) : enemy(statePatternEnemy) {}

  void ToIdleState() override;
  void ToAttackState() override;
  void ToAttackState2() override;
  void ToStunState() override;
  void ToHurtState() override;
  void ToIntroState() override;
  void ToTutorialState() override;
  void ToEndState() override;
  void ToObstacleState() override;
  void ToRockState() override;
  void ToRageState() override;

  StatePatternEnemy& enemy;

 protected:
  void SwitchTo(IEnemyState* next);
  // The switch to the resting state draws how long it rests first.
  void ToIdleAfterDrawingRest();
  // Counts the frames the fighter is seen knocked out; after 2 s of them, the end state.
  void EndAfterKnockOut(float& endTimer);
};
