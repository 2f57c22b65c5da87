#pragma once
// The obstacle phase director, on the scene object "BarrelManager". It answers the opponent's two
// entry points: a stage run that hands the fight back, and the courses of the belt exams.
#include <string>
#include <vector>

#include "engine/core/component.h"

class DropManager;
class StatePatternEnemy;
class UIManager;

class RocketPhaseManager : public engine::Component {
 public:
  void Start() override;

  void SpawnXAmount(int n);    // a stage run of n lane obstacles
  void SpawnExam(int course);  // 0, 1, 2: the courses of belt exams 2, 5, 8

  engine::Routine WaitASec(int n);
  engine::Routine WaitASecExam(int examNr);
  engine::Routine WaitForReturnToBattle();
  engine::Routine SpawnStraight(int n);

  engine::Ref<DropManager> dropManager;
  engine::Ref<StatePatternEnemy> spE;
  engine::Ref<UIManager> uiManager;

  int lastRandomInt = 0;
  int examNumber = 0;  // 1, 2, 3 while the course of belt exam 2, 5, 8 runs

  std::vector<std::string> calls;

 private:
  void StartCourse(int examNr);
};
