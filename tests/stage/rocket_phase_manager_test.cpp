#include <algorithm>
#include <string>

#include "engine/time/time.h"
#include "stage_fixture.h"

namespace {
long HandBacks(const StatePatternEnemy& enemy) {
  return std::count(enemy.calls.begin(), enemy.calls.end(), std::string("DoneSpawningBarrels"));
}
}  // namespace

TEST_F(StageTest, DirectorFindsItsPartnersWhenTheSceneStarts) {
  Load();
  EXPECT_EQ(director->dropManager.get(), drops);
  EXPECT_EQ(director->spE.get(), enemy);
  EXPECT_EQ(director->uiManager.get(), world.FindObjectOfType<UIManager>());
  EXPECT_EQ(director->lastRandomInt, 9);
  EXPECT_EQ(director->examNumber, 0);
}

TEST_F(StageTest, StageRunHandsBackOnceAfterLeadInAndClearance) {
  Load();
  director->SpawnXAmount(16);
  run.StepSeconds(2.1);
  EXPECT_EQ(HandBacks(*enemy), 0);
  run.StepSeconds(0.2);
  EXPECT_EQ(HandBacks(*enemy), 1);
  run.StepSeconds(5);
  EXPECT_EQ(HandBacks(*enemy), 1);
  EXPECT_TRUE(engine::Log::Contains("obstacle run of 16"));
}

TEST_F(StageTest, OverlappingRunsEachHandBack) {
  Load();
  director->SpawnXAmount(14);
  run.StepSeconds(0.5);
  director->SpawnXAmount(18);
  run.StepSeconds(3);
  EXPECT_EQ(HandBacks(*enemy), 2);
}

TEST_F(StageTest, StageRunStandsStillWhileTimeIsFrozen) {
  Load();
  director->SpawnXAmount(15);
  world.time().SetTimeScale(0);
  run.StepSeconds(5);
  EXPECT_EQ(HandBacks(*enemy), 0);
  world.time().SetTimeScale(1);
  run.StepSeconds(2.3);
  EXPECT_EQ(HandBacks(*enemy), 1);
}

TEST_F(StageTest, ExamCourseNumbersItselfAfterTheLeadIn) {
  struct Case {
    int course;
    int examNumber;
  };
  const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 7}, {-1, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.course);
    Load();
    director->examNumber = 7;
    director->SpawnExam(c.course);
    run.StepSeconds(0.9);
    EXPECT_EQ(director->examNumber, 7);
    run.StepSeconds(0.2);
    EXPECT_EQ(director->examNumber, c.examNumber);
    run.StepSeconds(3);
    EXPECT_EQ(HandBacks(*enemy), 0);
  }
}

TEST_F(StageTest, RunWithoutABagLogsInsteadOfHandingBack) {
  Load({.bag = false, .hub = false});
  EXPECT_TRUE(engine::Log::Contains("RocketPhaseManager: the StatePatternEnemy tagged 'Bag' is missing"));
  EXPECT_TRUE(engine::Log::Contains("RocketPhaseManager: the UIManager of 'UIManager_' is missing"));
  director->SpawnXAmount(14);
  run.StepSeconds(3);
  EXPECT_TRUE(engine::Log::Contains("RocketPhaseManager: no opponent to hand the fight back to"));
}
