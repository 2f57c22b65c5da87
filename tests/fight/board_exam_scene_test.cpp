// The shipped board-exam scene: its named pieces, and a whole exam broken board by board.
#include <gtest/gtest.h>

#include <string>

#include "common/board_exam_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "fight/exam_manager.h"
#include "fight/target.h"
#include "scenes/scene_list.h"

namespace {
struct BoardSceneTest : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};

  void SetUp() override {
    engine::Log::Clear();
    RegisterGameScenes(world.sceneManager());
  }
  void Open() {
    world.sceneManager().LoadNow(SceneIndex::kBoardExam);
    run.StepFrame();
  }
  ExamManager& Manager() { return *world.Find(BoardExamName::kExamManager)->GetComponent<ExamManager>(); }
  Target* TargetOf(int type) {
    for (engine::Transform* c : Manager().transform().children()) {
      auto* t = c->gameObject().GetComponent<Target>();
      if (t != nullptr && !c->gameObject().destroyPending() && t->targetType == type) return t;
    }
    return nullptr;
  }
};

TEST_F(BoardSceneTest, SceneHoldsTheNamedPiecesInTheFightsFrame) {
  Open();
  for (std::string_view name :
       {BoardExamName::kExamManager, BoardExamName::kStatePatternExams, BoardExamName::kAllElemMask,
        BoardExamName::kTheBoardUI, BoardExamName::kHourGlass, BoardExamName::kBeltToAchieve, BoardExamName::kClearGO,
        SceneName::kFXManager, SceneName::kAudioManager, SceneName::kPlayerStats, SceneName::kMainCamera}) {
    EXPECT_NE(world.Find(name), nullptr) << name;
  }
  EXPECT_NE(world.Find("BackButton"), nullptr);
  EXPECT_EQ(Manager().baseTaskList.size(), 6u);
  EXPECT_TRUE(engine::Log::Contains("children amnt: 6"));
  EXPECT_FALSE(world.Find(BoardExamName::kClearGO)->activeSelf());
  engine::Object* fighter = world.FindWithTag(ObjectTag::kPlayer);
  ASSERT_NE(fighter, nullptr);
  EXPECT_NEAR(fighter->transform().position().x, -2.22f, 1e-4);
  EXPECT_NEAR(fighter->transform().position().y, -4.42f, 1e-4);
}

// Exam 1 at belt 1, every board in order with a light punch: belt 2 stored and the clear screen.
TEST_F(BoardSceneTest, BreakingBothRowsInOrderPassesTheExam) {
  world.prefs().SetInt(SaveKeys::kCurrentExam, 1);
  world.prefs().SetInt(SaveKeys::kCurrentBelt, 1);
  Open();
  engine::Object& blow = world.activeScene()->CreateObject("TestBlow");
  blow.tag = "LP";
  blow.transform().SetLocalPosition({100, 100, 0});
  auto& box = blow.AddComponent<engine::BoxCollider2D>();
  box.isTrigger = true;
  run.StepSeconds(2.1);
  for (int set = 0; set < 2; ++set) {
    const std::vector<int> row = Manager().currentTaskArray;
    for (int type : row) {
      Target* target = TargetOf(type);
      ASSERT_NE(target, nullptr) << type;
      target->OnTriggerEnter2D(box);
      run.StepSeconds(0.3);
    }
    run.StepSeconds(1.1 + 1.1);
  }
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentBelt), 2);
  run.StepSeconds(2.5);
  EXPECT_TRUE(world.Find(BoardExamName::kClearGO)->activeSelf());
  EXPECT_FALSE(engine::Log::Contains("kNOPE"));
}
}  // namespace

namespace {
// Releasing E restarts the current row, in developer builds only.
TEST(BoardSceneKeys, DeveloperKeyRestartsTheRowInDeveloperBuildsOnly) {
  for (bool developer : {true, false}) {
    SCOPED_TRACE(developer);
    engine::WorldOptions options;
    options.recordCalls = true;
    options.developerBuild = developer;
    engine::World world{options};
    engine::HeadlessRunner run{world};
    RegisterGameScenes(world.sceneManager());
    world.prefs().SetInt(SaveKeys::kCurrentExam, 1);
    world.sceneManager().LoadNow(SceneIndex::kBoardExam);
    run.StepSeconds(2.1);
    auto* manager = world.Find(BoardExamName::kExamManager)->GetComponent<ExamManager>();
    manager->BoardBroakenType(0);
    const std::uint64_t before = manager->attempt();
    world.input().QueueKeyDown(engine::Key::E);
    run.StepFrame();
    world.input().QueueKeyUp(engine::Key::E);
    run.StepFrame();
    EXPECT_EQ(manager->attempt(), developer ? before + 1 : before);
    EXPECT_EQ(manager->targetToBreakArrayIndex, developer ? 0 : 1);
  }
}
}  // namespace
