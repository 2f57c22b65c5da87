#include <gtest/gtest.h>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "progression/menu_script.h"
#include "scenes/scene_list.h"

namespace {

struct GameFlowTest : ::testing::Test {
  engine::World world;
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

}  // namespace
