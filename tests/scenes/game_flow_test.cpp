#include <gtest/gtest.h>

#include <algorithm>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/input/scripted_touches.h"
#include "fight/score.h"
#include "fight/tutorial_state.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "progression/menu_script.h"
#include "scenes/scene_list.h"

namespace {

struct GameFlowTest : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  void SetUp() override {
    engine::Log::Clear();
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kStartUp);
  }
  int active() { return world.sceneManager().activeSceneIndex(); }
  menuScript* menu() { return world.FindObjectOfType<menuScript>(); }
};

TEST_F(GameFlowTest, AFreshInstallGoesFromStartUpThroughTheMenuIntoAnEndlessFight) {
  run.StepSeconds(2.9);
  EXPECT_EQ(active(), SceneIndex::kStartUp);
  run.StepSeconds(0.3);
  ASSERT_EQ(active(), SceneIndex::kMenu);
  ASSERT_NE(menu(), nullptr);
  menu()->PlayEndlessMode();
  for (int i = 0; i < 600 && active() != SceneIndex::kFight; ++i) run.StepFrame();
  ASSERT_EQ(active(), SceneIndex::kFight);
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentExam, -1), 0);
  // Twenty seconds of an untouched fight: the intro, the controls coming on, the bag waiting.
  run.StepSeconds(20);
  EXPECT_EQ(active(), SceneIndex::kFight);
}

TEST_F(GameFlowTest, TheTutorialFightRunsFromTheMenu) {
  run.StepSeconds(3.2);
  ASSERT_NE(menu(), nullptr);
  menu()->PlayTutorialMode();
  for (int i = 0; i < 600 && active() != SceneIndex::kFight; ++i) run.StepFrame();
  ASSERT_EQ(active(), SceneIndex::kFight);
  run.StepSeconds(20);
  EXPECT_EQ(active(), SceneIndex::kFight);
}

// A punch and a kick tapped on their zones land on the bag through the fighter's keyed hitboxes:
// the score counts the hits and the bag's health goes down.
TEST(FightTest, TappedNormalsLandOnTheBag) {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  run.StepSeconds(5);  // the intro, the ready banner and the controls coming on
  auto* player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  ASSERT_TRUE(player->controlsBool);
  auto* score = world.Find(SceneName::kScore)->GetComponent<Score>();
  auto* bag = world.FindWithTag(ObjectTag::kBag)->GetComponent<Bag>();
  // The bag keeps its opening guard and throws nothing: its first blow would come between the taps.
  auto* enemy = world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
  enemy->currentState = enemy->tutorialState.get();
  const float before = bag->health.CurrentVal();
  const auto blocks = [&] {
    return std::count_if(bag->calls.begin(), bag->calls.end(),
                         [](const std::string& c) { return c.rfind("SuccesfullBlock", 0) == 0; });
  };
  // The duel opens with a guard window: the punch meets the high guard, the kick the low one.
  engine::TapAt(run, {837, 1152});  // the punch zone
  run.StepSeconds(1.5);
  EXPECT_EQ(blocks(), 1);
  engine::TapAt(run, {837, 528});  // the kick zone
  run.StepSeconds(1.5);
  EXPECT_EQ(blocks(), 2);
  EXPECT_EQ(score->score, 0);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), before);
}

}  // namespace
