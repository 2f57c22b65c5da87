#pragma once
// The opponent's state during the tutorial: it does nothing on its own, so the bag neither moves
// nor attacks unless the tutorial director asks; the machine owns it.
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

  // Readies the bag and the touch input for step 1 (through the bag's TellSpeReadyTutorial).
  void PlayFirstThing();
  // Starts step 1 whatever the index.
  void GoToAction(int index);
  void TurnCollidersOff();

  StatePatternEnemy& enemy;
  std::vector<std::string> calls;

 private:
  void MoveTo(IEnemyState* next);
};
