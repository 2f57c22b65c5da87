// The scene starters build the first two stage slots by themselves, at creation.
#include <optional>
#include <string>
#include <vector>

#include "common/save_keys.h"
#include "engine/platform/scene_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "props_fixture.h"
#include "scenes/scene_list.h"
#include "stage/level_initializer.h"
#include "stage/stages_exams.h"

namespace {
// The background sprite of each slot built, in build order, with the slot's x.
struct Slot {
  std::string sprite;
  float x;
  bool operator==(const Slot&) const = default;
};

std::vector<Slot> Slots(const LevelManager& levels) {
  std::vector<Slot> out;
  for (const auto& level : levels.levelsList) {
    if (!level) continue;
    const auto* renderer = level->GetComponent<engine::SpriteRenderer>();
    out.push_back({renderer && renderer->sprite ? renderer->sprite->name : "", level->transform().position().x});
  }
  return out;
}

template <class Starter>
void AddStarter(engine::Scene& s) {
  s.Find(SceneName::kStages)->AddComponent<Starter>();
}
}  // namespace

TEST_F(PropsTest, TheTutorialStartsInTheYardOtherwiseInTheHall) {
  struct Case {
    std::optional<int> tutorial;
    std::vector<Slot> slots;
  };
  const Slot yard{"background0", 0}, hallFirst{"background1", 0}, hallSecond{"background1", 13.3f},
      gardenSecond{"background2", 13.3f};
  const std::vector<Case> cases = {
      {1, {yard, hallSecond}},
      {0, {hallFirst, gardenSecond}},
      {7, {}},
      {std::nullopt, {hallFirst, gardenSecond}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorial ? std::to_string(*c.tutorial) : "absent");
    world.prefs().DeleteKey(SaveKeys::kTutorial);
    if (c.tutorial) world.prefs().SetInt(SaveKeys::kTutorial, *c.tutorial);
    Load(AddStarter<LevelInitializer>);
    // Built at creation, before the first frame.
    EXPECT_EQ(Slots(*levels), c.slots);
    // An absent key is read as its default and stays absent.
    EXPECT_EQ(world.prefs().HasKey(SaveKeys::kTutorial), c.tutorial.has_value());
  }
}

TEST_F(PropsTest, TheExamStarterBuildsThePondThenTheGarden) {
  Load(AddStarter<StagesExams>);
  EXPECT_EQ(Slots(*levels), (std::vector<Slot>{{"background5", 0}, {"background2", 13.3f}}));
}

TEST_F(PropsTest, AStarterWithoutAStageBuilderLogsAndBuildsNothing) {
  world.LoadSceneNow(SceneIndex::kFight, "bare", [](engine::Scene& s) {
    s.CreateObject("starters").AddComponent<LevelInitializer>();
    s.CreateObject("examStarter").AddComponent<StagesExams>();
  });
  run.StepFrame();
  EXPECT_TRUE(Logged("LevelInitializer: no stage builder"));
  EXPECT_TRUE(Logged("StagesExams: no stage builder"));
}

// The shipped scenes: the board-breaking exam builds its own strip; the fight leaves its slots to
// the bag, so it carries neither starter (two starters would build slots 0 and 1 twice).
TEST(StageStartersInScenes, OnlyTheBoardExamCarriesAStarter) {
  for (int index : {SceneIndex::kFight, SceneIndex::kBoardExam}) {
    SCOPED_TRACE(index);
    engine::World world;
    engine::HeadlessRunner run{world};
    world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(index);
    run.StepFrame();
    EXPECT_TRUE(world.FindObjectsOfType<LevelInitializer>().empty());
    EXPECT_EQ(world.FindObjectsOfType<StagesExams>().size(), index == SceneIndex::kBoardExam ? 1u : 0u);
    if (index != SceneIndex::kBoardExam) continue;
    const auto* levels = world.Find(SceneName::kStages)->GetComponent<LevelManager>();
    EXPECT_EQ(Slots(*levels), (std::vector<Slot>{{"background5", 0}, {"background2", 13.3f}}));
  }
}
