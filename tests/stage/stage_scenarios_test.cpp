// Headless runs of the obstacle phase and the exam crate in the real fight scene.
#include <string>
#include <vector>

#include "engine/input/scripted_touches.h"
#include "fight/ui_manager.h"
#include "obstacle_fixture.h"
#include "opponent/state_pattern_enemy.h"
#include "stage/crate.h"

namespace {
// Warnings written by the obstacle run's own classes.
std::vector<std::string> StageWarnings() {
  std::vector<std::string> out;
  for (const engine::Log::Line& line : engine::Log::Lines()) {
    if (line.level != engine::Log::Level::Warn) continue;
    for (const char* owner : {"Barrel", "DroppingObj", "FallingTree", "Crate", "RocketPhaseManager", "Drop"}) {
      if (line.text.rfind(owner, 0) == 0) out.push_back(line.text);
    }
  }
  return out;
}

long Count(const std::vector<std::string>& calls, const std::string& entry) {
  return std::count(calls.begin(), calls.end(), entry);
}
}  // namespace

// A seeded run of 16 as the bag's obstacle state starts it: every object on the beat, one
// hand-back, the stage clean 10 s later and no warning from the run's classes.
TEST_F(ObstacleTest, StageRunInTheFightScene) {
  world.random().InitState(20);
  auto* enemy = world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
  const std::size_t callsFrom = director->calls.size(), enemyFrom = enemy->calls.size();
  engine::Log::Clear();
  director->SpawnXAmount(16);
  std::vector<long> streamFrames;
  long handBack = -1;
  std::vector<std::string> warnings;
  std::size_t seen = callsFrom + 1;  // past SpawnXAmount itself
  for (long frame = 1; frame <= 60 * 40; ++frame) {
    run.StepFrame();
    for (; seen < director->calls.size(); ++seen) {
      const std::string& call = director->calls[seen];
      // Stream objects are the first thing in their frame; a pattern's rows come later.
      if (streamFrames.size() < 16 && (streamFrames.empty() || streamFrames.back() != frame) &&
          (call.rfind("Spawn(", 0) == 0 || call.rfind("RocketModeWarning", 0) == 0))
        streamFrames.push_back(frame);
    }
    if (handBack < 0 && Count(Since(enemy->calls, enemyFrom), "DoneSpawningBarrels") > 0) handBack = frame;
    if (frame % 60 == 0) {
      for (const std::string& w : StageWarnings()) warnings.push_back(w);
      engine::Log::Clear();
    }
  }
  ASSERT_EQ(streamFrames.size(), 16u);
  for (long k = 0; k < 16; ++k) EXPECT_EQ(streamFrames[static_cast<std::size_t>(k)], 60 + 66 * k) << k;
  EXPECT_EQ(Count(Since(enemy->calls, enemyFrom), "DoneSpawningBarrels"), 1);
  EXPECT_GE(handBack, 60 + 66 * 16 + 204);
  EXPECT_LE(handBack, 60 + 66 * 16 + 312);
  EXPECT_LE(handBack + 600, 60 * 40);
  EXPECT_TRUE(world.FindAllWithTag("obstacle").empty());
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// Belt exam 2 at belt 2: the crate from SpawnCrate, four punches tapped on their zone.
TEST(CrateScenarioTest, FourTappedPunchesBreakTheExamCrateOnce) {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  world.prefs().SetInt(SaveKeys::kCurrentExam, 2);
  world.prefs().SetInt(SaveKeys::kCurrentBelt, 2);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  RunWithTheBagAtRest(world, run, 5);
  auto* director = world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
  auto* hub = world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
  auto* player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  director->StartRoutine(director->SpawnCrate());
  run.StepSeconds(1.1);
  ASSERT_NE(world.FindObjectOfType<Crate>(), nullptr);
  const std::size_t hubFrom = hub->calls.size(), playerFrom = player->calls.size();
  Crate* crate = world.FindObjectOfType<Crate>();
  for (int punch = 0; punch < 3; ++punch) {
    engine::TapAt(run, {837, 1152});  // the punch zone
    run.StepSeconds(0.8);
  }
  EXPECT_EQ(crate->crateHealth, 1);
  EXPECT_FALSE(crate->breaking);
  engine::TapAt(run, {837, 1152});
  run.StepSeconds(2);
  EXPECT_EQ(world.FindObjectOfType<Crate>(), nullptr);
  const std::vector<std::string> hubCalls = ObstacleTest::Since(hub->calls, hubFrom);
  EXPECT_EQ(Count(hubCalls, "ZoomInCamera"), 1);
  EXPECT_EQ(Count(hubCalls, "SetAchievableBeltColor(3)"), 1);
  EXPECT_EQ(Count(hubCalls, "QueueCelebrationScreen"), 1);
  EXPECT_EQ(Count(ObstacleTest::Since(player->calls, playerFrom), "Celebrate"), 1);
}
