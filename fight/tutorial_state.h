#pragma once
// The opponent's state during the tutorial: it does nothing on its own, so the bag neither moves
// nor attacks unless the tutorial director asks; the machine owns it.
#include <string>
#include <vector>

#include "opponent/enemy_state_base.h"

class StatePatternEnemy;

// The other switches are the plain ones every opponent state shares.
class TutorialState : public EnemyStateBase {
 public:
  explicit TutorialState(StatePatternEnemy& statePatternEnemy) : EnemyStateBase(statePatternEnemy) {}

  void UpdateState() override;
  // The tutorial rests 0 or 1 s, a whole second either way.
  void ToIdleState() override;

  // Readies the bag and the touch input for step 1 (through the bag's TellSpeReadyTutorial).
  void PlayFirstThing();
  // Starts step 1 whatever the index.
  void GoToAction(int index);
  void TurnCollidersOff();

  std::vector<std::string> calls;
};
