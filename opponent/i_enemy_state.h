#pragma once
// One state of the opponent's machine. The slot order is fixed: states are written against it.
class IEnemyState {
 public:
  virtual ~IEnemyState() = default;

  virtual void UpdateState() = 0;
  virtual void ToIdleState() = 0;
  virtual void ToAttackState() = 0;
  virtual void ToAttackState2() = 0;
  virtual void ToStunState() = 0;
  virtual void ToHurtState() = 0;
  virtual void ToIntroState() = 0;
  virtual void ToTutorialState() = 0;
  virtual void ToEndState() = 0;
  virtual void ToObstacleState() = 0;
  virtual void ToRockState() = 0;
  virtual void ToRageState() = 0;
};
