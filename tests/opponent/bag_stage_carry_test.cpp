// A wall passage moves four things one stage slot on together: the bag (carried), the camera rig
// (gliding), the fighter (dashing after them) and the item spawn point. Run on the real fight
// scene, twist hit by twist hit, with the positions checked at each slot.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "opponent_fixture.h"
#include "presentation/move_cam.h"
#include "stage/drop.h"
#include "stage/drop_manager.h"

namespace {

// Breaks the wall on a loaded fight scene, steps frames until the fighter's controls return, and
// compares positions with multiples of the slot width. In slot k the rig stands at k times 13.3,
// the bag 1.7 to the right of it and the fighter 2.22 to the left. LoadEndless must run first in
// the CarryTest cases, as it fills the pointers they share. Other tests cover a knock-out during
// the passage, a direct MoveBag, level scaling and the delayed removal of the old background.
constexpr float kSlot = 13.3f;
constexpr double kFrame = 1.0 / 60;

struct CarryTest : OpponentTest {
  // Non-owning pointers into the loaded scene, null until LoadEndless has run.
  DropManager* drops = nullptr;
  engine::Object* rig = nullptr;
  engine::Object* pos1 = nullptr;
  engine::Object* pos2 = nullptr;

  void LoadEndless() {
    Load({.ints = {0, 1, 1, 0, 30}});
    drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
    rig = world.FindWithTag(ObjectTag::kCameraDolly);
    pos1 = world.Find(BagSceneName::kPos1);
    pos2 = world.Find(BagSceneName::kPos2);
    // A failed assertion in a helper returns from the helper only; the calling test would carry
    // on.
    ASSERT_NE(rig, nullptr);
    player->TurnOn(1);
  }

  // The twist knock-down that passes the wall threshold.
  void TwistThroughTheWall() {
    // Puts the damage counter at the threshold, so the next twist hit breaks the wall whatever
    // threshold was drawn.
    bag->healthTakenAway = bag->wallBreakHealthAmnt;
    bag->HurtTwistKDUnblockable();
  }

  double Now() { return world.time().time; }
  // Steps one frame at a time and returns the elapsed time, also when the limit ran out, so
  // callers must check the state they waited for.
  double StepUntil(const std::function<bool()>& done, double limit = 5) {
    const double start = Now();
    while (!done() && Now() - start < limit) run.StepFrames(1);
    return Now() - start;
  }
  std::vector<Drop*> LiveDrops() const {
    std::vector<Drop*> out;
    for (Drop* d : world.FindObjectsOfType<Drop>()) {
      // A destroyed object can still be found until its removal takes place, so drops already
      // marked are left out.
      if (!d->gameObject().destroyPending()) out.push_back(d);
    }
    return out;
  }
};

TEST_F(CarryTest, BagRigFighterAndDropsArriveTogetherAtEachSlot) {
  LoadEndless();
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE("break " + std::to_string(k));
    // For the second break this is 26.6, which puts the bag at 28.3 and the fighter at 24.38.
    const float base = static_cast<float>(k) * kSlot;
    const std::size_t dropsBefore = LiveDrops().size();
    TwistThroughTheWall();
    EXPECT_EQ(bag->currentStageX, k);
    EXPECT_FALSE(player->controlsBool) << "the controls go at the break";
    EXPECT_NEAR(bag->transform().position().x, base - kSlot + 1.7f, 0.5f) << "the carry starts from this slot";

    const double untilBack = StepUntil([&] { return player->controlsBool; });
    // The passage may be two frames early or late, about 0.033 seconds.
    EXPECT_NEAR(untilBack, 1.265, 2 * kFrame);
    EXPECT_TRUE(player->BodyInState("Pidle"));
    EXPECT_FALSE(player->dashing);

    EXPECT_NEAR(bag->transform().position().x, base + 1.7f, 1e-3f);
    EXPECT_NEAR(bag->transform().position().y, -4.44f, 1e-3f);
    EXPECT_NEAR(rig->transform().position().x, base, 1e-3f);
    EXPECT_NEAR(rig->transform().position().y, 0, 1e-3f);
    EXPECT_NEAR(player->transform().position().x, base - 2.22f, 1e-3f);
    EXPECT_NEAR(player->transform().position().y, -4.42f, 1e-3f);
    EXPECT_NEAR(pos1->transform().position().x, base, 1e-3f);
    EXPECT_NEAR(pos2->transform().position().x, base + kSlot, 1e-3f);
    EXPECT_NEAR(drops->itemSpawnOffset.x, base, 1e-3f);

    // The passage's drop comes 1 s after the hit, in the new slot.
    run.StepSeconds(0.5);
    const std::vector<Drop*> now = LiveDrops();
    // Guards back() below and proves that a drop was added during this break.
    ASSERT_GT(now.size(), dropsBefore);
    // Takes the last drop found as the newest one, so this depends on the order in which the
    // search returns them.
    const float dropX = now.back()->transform().position().x;
    // The bounds are half a slot either side of the centre: 6.65 to 19.95 after the first break.
    EXPECT_GT(dropX, base - kSlot / 2);
    EXPECT_LT(dropX, base + kSlot / 2);
    run.StepSeconds(2);
  }
}

TEST_F(CarryTest, AControlsPassDuringTheDashWaitsForTheFighterToArrive) {
  LoadEndless();
  TwistThroughTheWall();
  bool dashed = false;
  StepUntil([&] {
    // Sampled on each frame, because the dash is already over when the controls come back.
    dashed = dashed || player->dashing;
    return player->controlsBool;
  });
  EXPECT_TRUE(dashed);
  EXPECT_TRUE(player->ableToJump);
  EXPECT_TRUE(player->ableToParry);
}

TEST_F(CarryTest, AKnockOutOnAWallBreakHitStillEndsInTheNewSlot) {
  LoadEndless();
  // The flag turns the bounce into a wall break, and the 5 health left lets the same hit knock the
  // bag out.
  bag->nextHitTransition = true;
  bag->health.CurrentVal(5);
  bag->HurtWallBounce();  // the wall-break reaction, with a hit that empties the bag
  EXPECT_TRUE(bag->bagKO);
  StepUntil([&] { return player->controlsBool; });
  EXPECT_NEAR(bag->transform().position().x, kSlot + 1.7f, 1e-3f);
  EXPECT_NEAR(rig->transform().position().x, kSlot, 1e-3f);
  EXPECT_NEAR(player->transform().position().x, kSlot - 2.22f, 1e-3f);
  EXPECT_EQ(bag->currentStageX, 1);
  EXPECT_NEAR(drops->itemSpawnOffset.x, kSlot, 1e-3f);
  // The knock-out's two items fall in the new slot too.
  run.StepSeconds(3);
  const std::vector<Drop*> items = LiveDrops();
  ASSERT_GE(items.size(), 2u);
  // Half a slot is the border between slot 0, centred on 0, and slot 1, centred on 13.3.
  for (Drop* d : items) EXPECT_GT(d->transform().position().x, kSlot / 2);
}

TEST_F(CarryTest, MoveBagPutsTheBagAtTheNextMarkerPlusItsStartPosition) {
  LoadEndless();
  EXPECT_NEAR(bag->currentPosition.x, 1.7f, 1e-4f);
  EXPECT_NEAR(bag->currentPosition.y, -4.44f, 1e-4f);
  bag->MoveBag();
  // The marker's 13.3 plus the start offset of 1.7 gives 15; the height stays at the start value.
  EXPECT_NEAR(bag->transform().position().x, kSlot + 1.7f, 1e-4f);
  EXPECT_NEAR(bag->transform().position().y, -4.44f, 1e-4f);
  // With no marker the bag stays where it is and the log names pos2.
  bag->endMarker = nullptr;
  bag->MoveBag();
  EXPECT_NEAR(bag->transform().position().x, kSlot + 1.7f, 1e-4f);
  EXPECT_GE(LogIndex("\"pos2\""), 0);
}

TEST_F(CarryTest, ARaisedLevelAppliesOnceItsHealthAndWallThreshold) {
  LoadEndless();
  bag->wallBreakHealthPercent = 33;
  bag->changeDifficultyAccordingToLevel();
  EXPECT_FLOAT_EQ(bag->health.MaxVal(), 100) << "the level has not changed";
  bag->level = 2;
  bag->changeDifficultyAccordingToLevel();
  EXPECT_EQ(bag->currentLevel, 2);
  EXPECT_NEAR(bag->health.MaxVal(), 120, 1e-3f);
  // 33 percent of 120 is 39.6; taking off its whole part, 39, leaves 81.
  EXPECT_EQ(bag->wallBreakHealthAmnt, 81);
  // Lowered by hand so that a second application for the same level would show.
  bag->health.MaxVal(100);
  bag->changeDifficultyAccordingToLevel();
  EXPECT_FLOAT_EQ(bag->health.MaxVal(), 100) << "applied once per level";
}

// The removal of the background behind counts scaled time: a hit-stop postpones it.
TEST_F(OpponentTest, AHitStopPostponesTheRemovalOfTheBackgroundBehind) {
  Load({.ints = {0, 1, 1, 0, 30}});
  bag->currentStageX = 1;  // the first break
  bag->StageLogic();
  // Skips emptied references as well as objects waiting for removal.
  auto live = [this] {
    return std::count_if(levels->levelsList.begin(), levels->levelsList.end(),
                         [](const engine::Ref<engine::Object>& o) { return o && !o->destroyPending(); });
  };
  world.time().SetTimeScale(0);
  run.StepSeconds(0.5);
  // Two backgrounds from set-up and one from StageLogic; half a second at time scale 0 has not
  // removed any.
  EXPECT_EQ(live(), 3);
  world.time().SetTimeScale(1);
  // Stops two frames short of 0.3 scaled seconds; the three frames that follow cross it.
  run.StepSeconds(0.3 - 2 * kFrame);
  EXPECT_EQ(live(), 3);
  run.StepSeconds(3 * kFrame);
  EXPECT_EQ(live(), 2);
  EXPECT_FALSE(levels->levelsList[0]) << "slot 0 is gone";
}

}  // namespace
