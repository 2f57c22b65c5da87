#pragma once
// The opponent's state during the tutorial; the tutorial director drives it, the machine owns it.
#include <string>
#include <vector>

#include "opponent/i_enemy_state.h"

class StatePatternEnemy;

class TutorialState : public IEnemyState {
 public:
  explicit TutorialState(StatePatternEnemy& statePatternEnemy) : enemy(statePatternEnemy) {}

  void UpdateState() override;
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

  // Tutorial steps asked for by the bag and the director.
  void PlayFirstThing();
  void GoToAction(int action);
  void TurnCollidersOff();

  StatePatternEnemy& enemy;
  std::vector<std::string> calls;
};
