#pragma once
// The obstacle phase director, on the scene object "BarrelManager". It answers the opponent's two
// entry points: a stage run that hands the fight back, and the courses of the belt exams. It only
// creates obstacles and warns of them; the obstacles do the rest themselves.
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "stage/obstacle_pattern.h"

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
  engine::Routine SpawnCrate();

  // Finishing patterns of a stage run, and the short ones the exam courses start.
  void FinishingPattern(int f);
  engine::Routine SpawnPattern();
  engine::Routine SpawnPattern3();
  engine::Routine SpawnPattern4();
  engine::Routine SpawnFallingTree();
  engine::Routine SpawnPattern5();
  engine::Routine SpawnPattern6();
  engine::Routine SpawnFallingTreeExam();
  // Plays a step table on deadlines counted from `origin` (scaled seconds, time().time).
  engine::Routine RunPattern(ObstaclePattern steps, double origin);

  // Spawn routines (rocket_phase_manager_spawns.cpp). Lanes: 1 ground, 2 high, 3 mid, 4 top;
  // columns 0, 1, 2. A side outside a routine's list spawns nothing.
  void SpawnBarrel(int side);
  void SpawnBarrel(int side, float _speed);
  void SpawnChair(int side);
  void SpawnChair(int side, float _speed);
  void SpawnIce(int side);
  void SpawnIce(int side, float _speed);
  void SpawnFightStick(int side);
  void SpawnFightStick(int side, float _speed);
  void SpawnSlipper(int side);
  void SpawnDodgeBall(int side);
  void SpawnDodgeBall(int side, float _speed);
  void SpawnSpecialDodge(float _speed);
  void SpawnLowDodge();
  void SpawnLowDodge(float _speed);
  void SpawnUPUP();
  void SpawnDroppingObj(int side);
  void SpawnDroppingObj(int type, int side);
  void SpawnTree();

  // Lane pickers: one warning and one object each.
  void SpawnHigh();
  void SpawnMid();
  void SpawnMid(int type);
  void SpawnLow();
  int RandomNumberRet2();
  int RandomNumberRet3();

  engine::Ref<DropManager> dropManager;
  engine::Ref<StatePatternEnemy> spE;
  engine::Ref<UIManager> uiManager;

  engine::Prefab barrelObj, chairObj, iceBlockObj, fightStickObj, slipperObj, dodgeBallObj, dodgeBall2Obj,
      dodgeBall3Obj, parachuteEdamameObj, droppingIceBlockGO, droppingVaseObj, fallingTreeObj, crateObj;
  engine::Ref<engine::Object> startMarker;
  engine::Ref<engine::Object> highStartMarker;

  const engine::Vec3 highOffset1{0, 5.2f, 0};
  const engine::Vec3 highOffset2{0, 6.8f, 0};
  const engine::Vec3 midOffset{0, 3, 0};
  const engine::Vec3 xOffset1{3.2f, 0, 0};
  const engine::Vec3 xOffset2{6.2f, 0, 0};
  const engine::Vec3 xOffset3{-0.8f, 0, 0};

  int lastRandomInt = 0;
  int examNumber = 0;  // 1, 2, 3 while the course of belt exam 2, 5, 8 runs

  std::vector<std::string> calls;

  // The exam courses (rocket_phase_manager_exams.cpp). Each starts its own clock now; inside a
  // course every sequence starts on the course's clock instead.
  engine::Routine SpawnRandomExam(int n);
  engine::Routine SpawnExamPattern3();
  engine::Routine SpawnExamPattern4();
  engine::Routine SpawnExamPattern5();
  engine::Routine SpawnExamPattern1();
  engine::Routine SpawnExamPattern9();
  engine::Routine SpawnSecondExamPattern1();
  engine::Routine SpawnExamPattern2();
  engine::Routine SpawnDodgeBallPatternExam2();
  engine::Routine SpawnSecondExamPattern2();
  engine::Routine SpawnThirdExamPattern1();
  engine::Routine SpawnThirdExamPattern2();
  engine::Routine SpawnThirdExamPattern3();

 private:
  void StartCourse(int examNr, double origin);
  void StartSequence(PatternSequence which, double origin, int count);
  engine::Routine RunRandomExam(int n, double origin);
  engine::Routine RunCrate(double origin);
  void PerformExamCode(int code, double at);
  void SpawnRefill();
  // Scaled seconds from now to `deadline`; zero or less when it has passed.
  float SecondsTo(double deadline) const;

  void PerformStreamCode(int code);
  void PickOnLane(int warning, int lane);
  void Perform(const PatternSpawn& spawn);
  void Warn(int side);
  void WarnParry(int side);
  // The copy of `prefab` at the lane's point, or null when the lane is not in `lanes` or a piece
  // is missing.
  engine::Object* SpawnOnLane(const engine::Prefab& prefab, const char* what, int side, int lanes);
  engine::Object* SpawnAt(const engine::Prefab& prefab, const char* what, engine::Vec3 at);
  void SetSpeed(engine::Object* copy, float speed);
  void WarnOnce(const std::string& text);

  std::set<std::string> warned_;
};
