/*
 * Checks the bag tables per exam, the clamping rules of Stat, and a small fight scene with a
 * fighter, a HUD hub and an object pool. The table and Stat tests need no world. FightSceneTest
 * loads a new scene before each of its tests, which then look at call records, the log or the
 * pool's static pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "fight/exam_requirements.h"
#include "fight/stat.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "presentation/object_pooler.h"

namespace {

// Both lists need three entries, because the test indexes them with 0 to 2 and does not check
// their size.
struct ExamCase {
  int exam;
  int health;
  int respawns;
  std::vector<int> typeByOrder;  // phases 0, 1, 2
  std::vector<int> nthTypeByRespawn;  // respawns 0, 1, 2
};

// Exam 10, for example, expects health 40, two respawns, types 1, 2, 0 by phase and 0, 2, 0 by
// respawn. The numbers -1 and 11 expect the same plain values as exam 1.
const std::vector<ExamCase> kExamCases = {
    {0, 100, 8, {0, 0, 0}, {0, 0, 0}},   {1, 100, 0, {0, 0, 0}, {0, 0, 0}},
    {2, 100, 0, {0, 0, 0}, {0, 0, 0}},   {3, 110, 0, {1, 1, 1}, {0, 0, 0}},
    {4, 120, 0, {2, 2, 2}, {0, 0, 0}},   {5, 100, 0, {0, 0, 0}, {0, 0, 0}},
    {6, 100, 1, {1, 0, 0}, {0, 0, 0}},   {7, 100, 1, {2, 0, 0}, {0, 0, 0}},
    {8, 100, 0, {0, 0, 0}, {0, 0, 0}},   {9, 100, 1, {1, 2, 0}, {2, 2, 2}},
    {10, 40, 2, {1, 2, 0}, {0, 2, 0}},   {91, 100, 0, {0, 0, 0}, {0, 0, 0}},
    {-1, 100, 0, {0, 0, 0}, {0, 0, 0}},  {11, 100, 0, {0, 0, 0}, {0, 0, 0}},
};

TEST(ExamRequirementsTest, TablesPerMode) {
  for (const ExamCase& c : kExamCases) {
    SCOPED_TRACE("exam " + std::to_string(c.exam));
    EXPECT_EQ(ExamRequirements::BagHealth(c.exam), c.health);
    EXPECT_EQ(ExamRequirements::Respawns(c.exam), c.respawns);
    for (int order = 0; order < 3; ++order) {
      EXPECT_EQ(ExamRequirements::BagType(c.exam, order), c.typeByOrder[order]) << "order " << order;
      EXPECT_EQ(ExamRequirements::NthBagType(c.exam, order), c.nthTypeByRespawn[order]) << "respawn " << order;
    }
  }
}

// The maximum is set first because the setter clamps against it: 150 becomes 100, -5 becomes 0,
// and 42.5 passes unchanged.
TEST(StatTest, CurrentValClampsToMaxAndZero) {
  Stat stat;
  stat.MaxVal(100);
  stat.CurrentVal(150);
  EXPECT_FLOAT_EQ(stat.CurrentVal(), 100);
  stat.CurrentVal(-5);
  EXPECT_FLOAT_EQ(stat.CurrentVal(), 0);
  stat.CurrentVal(42.5f);
  EXPECT_FLOAT_EQ(stat.CurrentVal(), 42.5f);
}

// Lowering the maximum from 100 to 50 leaves the stored 80 above it until Initialize cuts it to
// 50.
TEST(StatTest, MaxValDoesNotReclampUntilInitialize) {
  Stat stat;
  stat.MaxVal(100);
  stat.CurrentVal(80);
  stat.MaxVal(50);
  EXPECT_FLOAT_EQ(stat.CurrentVal(), 80);
  stat.Initialize();
  EXPECT_FLOAT_EQ(stat.CurrentVal(), 50);
}

struct FightSceneTest : ::testing::Test {
  // Declared before the runner, which is built from it.
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  void SetUp() override {
    engine::Log::Clear();
    world.LoadSceneNow(SceneIndex::kFight, "fight", [](engine::Scene& s) {
      auto& fighter = s.CreateObject(std::string(SceneName::kPlayerPrime));
      fighter.tag = std::string(ObjectTag::kPlayer);
      fighter.AddComponent<Player>();
      auto& hub = s.CreateObject(std::string(SceneName::kUIManager));
      hub.tag = std::string(ObjectTag::kUIManager);
      hub.AddComponent<UIManager>();
      s.CreateObject("pools").AddComponent<ObjectPooler>();
    });
  }
};

TEST_F(FightSceneTest, CallsAcrossSubsystemsAreRecorded) {
  auto* player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  auto* hub = world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(hub, nullptr);

  player->SetStats(0, 1, 1, false);
  hub->TutorialActionDone(15);
  run.StepFrames(1);

  // Whole lists are compared, so neither component may record anything more, not even during the
  // frame just stepped.
  EXPECT_EQ(player->calls, std::vector<std::string>{"SetStats(0,1,1,false)"});
  EXPECT_EQ(hub->calls, std::vector<std::string>{"TutorialActionDone(15)"});
  EXPECT_TRUE(engine::Log::Contains("Player.SetStats"));
  EXPECT_TRUE(engine::Log::Contains("UIManager.TutorialActionDone"));
  EXPECT_EQ(player->PlayerDmg(), 1);
  player->PlayerDmg(2);
  EXPECT_EQ(player->playerDmg, 1);
}

TEST_F(FightSceneTest, SingleInstanceLivesWithItsScene) {
  ASSERT_NE(ObjectPooler::current, nullptr);
  world.UnloadAllScenes();
  run.StepFrames(1);
  EXPECT_EQ(ObjectPooler::current, nullptr);
}

}  // namespace
