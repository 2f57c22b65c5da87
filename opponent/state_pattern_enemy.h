#pragma once
// The opponent's state machine, on the object tagged "Bag": one object per state, the current one
// stepped each frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "opponent/i_enemy_state.h"

class Player;
class RocketPhaseManager;
class TutorialState;

class StatePatternEnemy : public engine::Component {
 public:
  StatePatternEnemy();
  ~StatePatternEnemy() override;

  // Calls from the score, the obstacle director and the tutorial.
  void CheckScore(int currentScore);
  void DoneSpawningBarrels();
  void TurnCollidersOn();
  void TurnCollidersOff();
  void RhythmBroken();
  void TutorialStart();
  void ToEndlessMode();
  void AttackMode();

  // The state objects, built at creation. The tutorial state is typed because the bag calls its
  // own operations; the opponent's states get their concrete types as they are written.
  std::unique_ptr<IEnemyState> idleState;
  std::unique_ptr<IEnemyState> attackState;
  std::unique_ptr<IEnemyState> attackState2;
  std::unique_ptr<IEnemyState> stunState;
  std::unique_ptr<IEnemyState> hurtState;
  std::unique_ptr<IEnemyState> introState;
  std::unique_ptr<IEnemyState> endState;
  std::unique_ptr<IEnemyState> obstacleState;
  std::unique_ptr<IEnemyState> rockState;
  std::unique_ptr<IEnemyState> rageState;
  std::unique_ptr<TutorialState> tutorialState;
  IEnemyState* currentState = nullptr;

  // Pace and scene references.
  float idleDuration = 0;  // seconds
  int cpuDifficulty = 1;
  // The slice of the attack table the attack state draws from, and a pace no state reads yet;
  // both set by the score bands.
  int startingRangeOfAtks = 0;
  int endRangeOfAtks = 8;
  float stateDuration = 0.6f;
  int hitsUntilObstacleSt8 = 0;
  engine::Ref<engine::Object> uiManager;
  engine::Ref<Player> player;
  engine::Ref<RocketPhaseManager> obstaclesManager;

  std::vector<std::string> calls;
};
