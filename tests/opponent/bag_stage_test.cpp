// The stage bookkeeping of wall passages: the slot and background built per break, the removal of
// the background two slots behind after a short delay, and a removal with no background to remove.
#include <algorithm>
#include <string>
#include <vector>

#include "opponent_fixture.h"
#include "stage/drop_manager.h"

namespace {

// Plays wall breaks on a loaded fight scene and checks the backgrounds that come and go with them.
// A test raises the bag's stage counters itself, calls StageLogic and reads the result from the
// calls that LevelManager and DropManager record and from the list of backgrounds, where the index
// is the slot. Creation is checked at once, removal after stepping past its delay. The other tests
// ask for a removal at slots that hold nothing and carry the bag between the stand points of two
// slots.
long Count(const std::vector<std::string>& calls, const std::string& prefix) {
  return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

// An emptied slot and a background already marked for destruction both count as gone.
long LiveBackgrounds(const LevelManager& levels) {
  return std::count_if(levels.levelsList.begin(), levels.levelsList.end(),
                       [](const engine::Ref<engine::Object>& o) { return o && !o->destroyPending(); });
}

// The length of backgrounds sets how many breaks a case plays. The indices wrap: mode 0 goes from
// 6 back to 1, mode 91 from 5 back to 0.
struct StageCase {
  int mode;
  std::vector<int> ints;
  std::vector<int> backgrounds;  // index built at each break, in order
};

struct StageTest : OpponentTest, ::testing::WithParamInterface<StageCase> {};

TEST_P(StageTest, EachBreakBuildsTheNextSlotAndRemovesTheOneTwoBehind) {
  const StageCase& c = GetParam();
  Load({.mode = c.mode, .ints = c.ints});
  auto* drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
  const std::string parent(SceneName::kStages);
  for (std::size_t k = 0; k < c.backgrounds.size(); ++k) {
    // Slots 0 and 1 are filled before the first break, so that break (k = 0) builds slot 2 and
    // empties slot 0.
    const int slot = static_cast<int>(k) + 2;
    SCOPED_TRACE("break " + std::to_string(k + 1));
    bag->healthTakenAway = 50;
    levels->calls.clear();
    ++bag->currentStage;
    ++bag->currentStageX;
    ++bag->currentStageN;
    bag->StageLogic();
    EXPECT_EQ(bag->healthTakenAway, 0);
    EXPECT_EQ(bag->currentStagePos, slot);
    EXPECT_EQ(Count(drops->calls, "ChangeOffsetForItems"), static_cast<long>(k) + 1);
    ASSERT_EQ(levels->calls.size(), 1u);
    EXPECT_EQ(levels->calls[0], "CreateLevel(" + parent + ",nameOfStage," + std::to_string(c.backgrounds[k]) +
                                    "," + std::to_string(slot) + ")");
    EXPECT_EQ(LiveBackgrounds(*levels), 3);
    // The two steps bracket the 0.3 s delay: the first ends two frames short of it, the second one
    // frame past it.
    run.StepSeconds(0.3 - 2.0 / 60);
    EXPECT_EQ(Count(levels->calls, "RemoveLevel"), 0) << "the old background stays for 0.3 s";
    run.StepSeconds(3.0 / 60);
    EXPECT_EQ(Count(levels->calls, "RemoveLevel"), 1);
    EXPECT_EQ(LiveBackgrounds(*levels), 2);
    EXPECT_FALSE(levels->levelsList[k]) << "slot " << k << " is gone";
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, StageTest,
                         ::testing::Values(StageCase{0, {0, 1, 1, 0, 30}, {3, 4, 5, 6, 1, 2, 3}},
                                           StageCase{91, {1, 1, 0, 30}, {2, 3, 4, 5, 0, 1}},
                                           // Exam 10 starts on the last two backgrounds: 1 comes next.
                                           StageCase{10, {1, 1, 0, 30}, {1}}),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                           return "Mode" + std::to_string(info.param.mode);
                         });

TEST_F(OpponentTest, ARemovalWithNoBackgroundAtItsSlotLogsAndRemovesNothing) {
  Load({.ints = {0, 1, 1, 0, 30}});
  // RemoveLevel looks one below currentStageX: 0 asks for slot -1, under the list, and 40 for slot
  // 39, beyond the backgrounds built.
  for (int x : {0, 40}) {
    bag->currentStageX = x;
    levels->calls.clear();
    bag->RemoveLevel();
    EXPECT_EQ(Count(levels->calls, "RemoveLevel"), 0) << "slot " << x - 1;
    EXPECT_GE(LogIndex("no background at slot " + std::to_string(x - 1)), 0);
  }
  EXPECT_EQ(LiveBackgrounds(*levels), 2);
}

}  // namespace

namespace {

TEST_F(OpponentTest, TheCarryTakesTheBagFromThisSlotToTheNextAtItsSpeed) {
  Load({.ints = {0, 1, 1, 0, 30}});
  engine::Transform& t = bag->transform();
  bag->moveTestMO(20);
  EXPECT_NEAR(t.position().x, 1.7f, 1e-3f) << "starts at the slot's stand point at once";
  EXPECT_NEAR(t.position().y, -4.44f, 1e-3f);
  run.StepSeconds(0.5);
  EXPECT_LT(t.position().x, 15.0f);
  run.StepSeconds(0.3);  // 13.3 units at 20 per second take 0.665 s
  EXPECT_NEAR(t.position().x, 15.0f, 1e-3f);
  EXPECT_NEAR(t.position().y, -4.44f, 1e-3f);
}

TEST_F(OpponentTest, TheCarryWithoutMarkersLeavesTheBagWhereItIs) {
  Load({.ints = {0, 1, 1, 0, 30}});
  // With one marker missing the carry logs and moves nothing, not even the jump to the stand point
  // that a normal carry starts with.
  bag->endMarker = nullptr;
  const engine::Vec3 before = bag->transform().position();
  bag->moveTestMO(20);
  run.StepSeconds(1);
  EXPECT_FLOAT_EQ(bag->transform().position().x, before.x);
  EXPECT_GE(LogIndex("stage markers missing"), 0);
}

}  // namespace
