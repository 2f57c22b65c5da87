// The shipped board-exam scene: its named pieces, and a whole exam broken board by board.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/board_exam_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/scripted_touches.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "fight/exam_manager.h"
#include "fight/target.h"
#include "fighter/player.h"
#include "fighter/touch_examples.h"
#include "fighter/touch_exams.h"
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
        BoardExamName::kTheBoardUI, BoardExamName::kHourGlass, BoardExamName::kBeltToAchieve,
        BoardExamName::kClearGO, SceneName::kFXManager, SceneName::kAudioManager, SceneName::kPlayerStats,
        SceneName::kMainCamera}) {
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

// The exam's own touch handler owns the skip and the movement swipes; the fight's hold zones keep
// only the heavy charges and the block, so no gesture reaches two handlers.
TEST_F(BoardSceneTest, TheExamsTouchHandlerOwnsTheSkipAndTheMovement) {
  Open();
  engine::Object* examsObject = world.Find(SceneName::kTouchExams);
  ASSERT_NE(examsObject, nullptr);
  auto* exams = examsObject->GetComponent<TouchExams>();
  ASSERT_NE(exams, nullptr);
  EXPECT_TRUE(exams->enabled());
  ASSERT_TRUE(exams->anyKeySkipIntroCollider && exams->movementCollider);
  EXPECT_TRUE(exams->movementCollider->enabled()) << "no hub switches it on here";
  auto* holds = world.Find(SceneName::kTouchExamples)->GetComponent<touchExamples>();
  ASSERT_NE(holds, nullptr);
  EXPECT_FALSE(holds->anyKeySkipIntroCollider);
  EXPECT_FALSE(holds->movementCollider);
  EXPECT_FALSE(holds->nunchakuOffSwipe);
  ASSERT_TRUE(holds->heavyCollider && holds->heavyUPCollider && holds->blockCollider);
  EXPECT_EQ(exams->heavyCollider.get(), holds->heavyCollider.get());
  EXPECT_EQ(exams->heavyUPCollider.get(), holds->heavyUPCollider.get());
  EXPECT_EQ(exams->blockCollider.get(), holds->blockCollider.get());
  for (const auto* zone : {&exams->topCollider, &exams->botCollider, &exams->bot2Collider,
                           &exams->airKickPlankCollider, &exams->anyKeyCollider}) {
    EXPECT_TRUE(*zone);
  }
  auto* fighter = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  EXPECT_EQ(fighter->introCollider.get(), &exams->anyKeySkipIntroCollider->gameObject());
}

// The layout rule from the fighter's board spot: "LP" reaches only the high board and "LK" only
// the low one, and every board is reached by one of the fighter's strikes as its data stands.
TEST_F(BoardSceneTest, TheFightersStrikesReachTheBoardsTheLayoutPromises) {
  world.prefs().SetInt(SaveKeys::kCurrentExam, 1);
  Open();
  run.StepSeconds(1.1);
  std::vector<engine::Rect> boards;
  for (int type = 0; type < 3; ++type) {
    Target* target = TargetOf(type);
    ASSERT_NE(target, nullptr) << type;
    boards.push_back(target->GetComponent<engine::BoxCollider2D>()->WorldBox());
  }
  const auto reachedBy = [&](engine::Object& strike) {
    std::set<int> out;
    auto* box = strike.GetComponent<engine::BoxCollider2D>();
    for (int type = 0; box != nullptr && type < 3; ++type) {
      if (box->WorldBox().Overlaps(boards[static_cast<std::size_t>(type)])) out.insert(type);
    }
    return out;
  };
  const auto reached = [&](std::string_view tag) {
    std::set<int> out;
    for (engine::Object* strike : world.FindAllWithTag(tag)) out.merge(reachedBy(*strike));
    return out;
  };
  EXPECT_EQ(reached("LP"), std::set<int>{0});
  EXPECT_EQ(reached("LK"), std::set<int>{2});
  // The middle board is the launcher's and the twist kick's.
  EXPECT_EQ(reached(PlayerAttackTag::kTwistHitBox), std::set<int>{1});
  // One launcher box reaches it and no other board, so the launcher never strikes out of turn.
  bool launcher = false;
  for (engine::Object* strike : world.FindAllWithTag(PlayerAttackTag::kHeavyUP)) {
    if (reachedBy(*strike) == std::set<int>{1}) launcher = true;
  }
  EXPECT_TRUE(launcher) << "no launcher box reaches the middle board alone";
  std::set<int> all;
  for (std::string_view tag : {"LP", "LK", "Sweep", "HP", "HK", "HeavyUP", "TwistHitBox"}) {
    for (int type : reached(tag)) all.insert(type);
  }
  EXPECT_EQ(all, (std::set<int>{0, 1, 2}));
}

// Once the breaking begins the intro's skip zone is gone: a skip restarts the idle pose, which
// would cut short the punch the same tap began, so no tapped blow could reach a board.
TEST_F(BoardSceneTest, ATappedPunchBreaksTheHighBoardOnceTheBreakingHasBegun) {
  world.prefs().SetInt(SaveKeys::kCurrentExam, 1);
  Open();
  run.StepSeconds(2.05);
  auto* fighter = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  ASSERT_TRUE(fighter->introCollider);
  EXPECT_FALSE(fighter->introCollider->activeSelf());
  engine::ScriptedTouches touches(world);
  touches.Tap({837, 1152});
  touches.Run(run);
  run.StepFrames(20);
  EXPECT_EQ(Manager().targetToBreakArrayIndex, 1);
}

// The heavy zones charge: a low-zone hold past the full ball throws the sweep. Without the charge
// balls in the scene a held finger did nothing at all.
TEST_F(BoardSceneTest, HoldingTheLowHeavyZoneThrowsTheSweep) {
  world.prefs().SetInt(SaveKeys::kCurrentExam, 1);
  Open();
  run.StepSeconds(2.05);
  for (std::string_view ball : {SceneName::kChargeBallHolder, SceneName::kChargeBall, SceneName::kChargeBall2,
                                SceneName::kChargeBall3}) {
    EXPECT_NE(world.Find(ball), nullptr) << ball;
  }
  engine::ScriptedTouches touches(world);
  touches.Hold({837, 528}, 75);
  touches.Run(run);
  run.StepFrames(3);
  auto* body = world.Find(SceneName::kPlayerSprite)->GetComponent<engine::Animator>();
  EXPECT_TRUE(body->IsInState("PSweep")) << body->currentStateName();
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
