// The headless scenario "bag_lifecycle": the seeded endless fight on the real fight scene, the bag
// hit to a knock-out, back as a rage bag, carried through seven walls, and knocked out again.
//
// The draws are scripted: a default bag first, a rage bag after the first knock-out. The wall
// passages are twist knock-downs on a bag whose damage since the last wall sits at the threshold,
// so each twist's own damage passes it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "opponent/bar_script.h"
#include "opponent_fixture.h"
#include "stage/drop.h"
#include "stage/drop_manager.h"

namespace {

constexpr float kSlot = 13.3f;
constexpr double kFrame = 1.0 / 60;
constexpr int kMaxHits = 80;

long Count(const std::vector<std::string>& calls, const std::string& entry) {
  return std::count(calls.begin(), calls.end(), entry);
}

struct BagLifecycleScenario : OpponentTest {
  DropManager* drops = nullptr;
  engine::Object* rig = nullptr;
  std::size_t mostBackgrounds = 0;

  std::size_t LiveBackgrounds() const {
    return static_cast<std::size_t>(
        std::count_if(levels->levelsList.begin(), levels->levelsList.end(),
                      [](const engine::Ref<engine::Object>& o) { return o && !o->destroyPending(); }));
  }
  void Step(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      run.StepFrame();
      mostBackgrounds = std::max(mostBackgrounds, LiveBackgrounds());
    }
  }
  long Items() const { return Count(drops->calls, "SpawnItem(1)"); }

  // Light hits, one at a time, until the bag is down; the knock-out's own frame is the last.
  void HitToKnockOut() {
    for (int i = 0; i < kMaxHits && !bag->bagKO; ++i) {
      bag->HurtHigh();
      if (!bag->bagKO) Step(0.6);
    }
    ASSERT_TRUE(bag->bagKO) << "the bag went down within " << kMaxHits << " hits";
  }

  // Two items 0.7 s apart, then back 2.2 s after the first as the next type. The killing hit's
  // hit-stop holds scaled time for a moment, so the first item is awaited rather than timed.
  void DownAndBack(int nextType, const std::string& lastMove) {
    const long items = Items();
    const double down = world.time().time;
    for (int i = 0; i < 120 && Items() == items; ++i) Step(kFrame);
    EXPECT_NEAR(world.time().time - down, 1.4, 0.15);
    EXPECT_EQ(Items(), items + 1);
    Step(0.7 - kFrame);
    EXPECT_EQ(Items(), items + 1);
    Step(2 * kFrame);
    EXPECT_EQ(Items(), items + 2);
    if (nextType != 0) world.random().ScriptInts({nextType});
    Step(2.2 - 0.7 - 2 * kFrame);
    EXPECT_TRUE(bag->bagKO);
    Step(2 * kFrame);
    EXPECT_FALSE(bag->bagKO);
    EXPECT_EQ(bag->bagType, nextType);
    EXPECT_EQ(bag->moveList.back(), lastMove);
  }
};

TEST_F(BagLifecycleScenario, KnockOutRespawnSevenWallsAndASecondKnockOut) {
  Load({.ints = {0, 1, 1, 0, 30}});
  drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
  rig = world.FindWithTag(ObjectTag::kCameraDolly);
  ASSERT_NE(rig, nullptr);
  player->TurnOn(1);
  ASSERT_EQ(bag->bagType, 0);

  // Knock-out, two items, a rage bag at 3.6 s, its health climbing to 120.
  HitToKnockOut();
  DownAndBack(1, "rage");
  for (int i = 0; i < 120 && bag->regenHealthBoolFromKO; ++i) Step(kFrame);
  EXPECT_FALSE(bag->regenHealthBoolFromKO) << "the climb takes about half a second";
  Step(2 * kFrame);  // the bar takes the new maximum on the frame after the climb
  EXPECT_FLOAT_EQ(bag->health.MaxVal(), 120);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 120);
  EXPECT_FLOAT_EQ(bag->healthBarObj->MaxValue(), 120);

  // Seven walls: slots 2..8, backgrounds cycling on from 3, everything moving in step.
  const int backgrounds[] = {3, 4, 5, 6, 1, 2, 3};
  const std::string parent(SceneName::kStages);
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE("wall " + std::to_string(k));
    const float base = static_cast<float>(k) * kSlot;
    const long created = Count(levels->calls, "CreateLevel(" + parent + ",nameOfStage," +
                                                  std::to_string(backgrounds[k - 1]) + "," + std::to_string(k + 1) + ")");
    bag->healthTakenAway = bag->wallBreakHealthAmnt;
    bag->HurtTwistKDUnblockable();
    EXPECT_EQ(bag->currentStageX, k);
    EXPECT_EQ(bag->currentStagePos, k + 1);
    EXPECT_EQ(bag->healthTakenAway, 0);
    EXPECT_EQ(Count(levels->calls, "CreateLevel(" + parent + ",nameOfStage," + std::to_string(backgrounds[k - 1]) +
                                       "," + std::to_string(k + 1) + ")"),
              created + 1);
    EXPECT_FALSE(player->controlsBool);
    Step(2.5);
    EXPECT_TRUE(player->controlsBool);
    EXPECT_FALSE(bag->bagKO);
    EXPECT_NEAR(bag->transform().position().x, base + 1.7f, 1e-3f);
    EXPECT_NEAR(bag->transform().position().y, -4.44f, 1e-3f);
    EXPECT_NEAR(rig->transform().position().x, base, 1e-3f);
    EXPECT_NEAR(player->transform().position().x, base - 2.22f, 1e-3f);
    EXPECT_NEAR(player->transform().position().y, -4.42f, 1e-3f);
    EXPECT_NEAR(drops->itemSpawnOffset.x, base, 1e-3f);
    EXPECT_EQ(LiveBackgrounds(), 2u);
    // The live backgrounds are this slot and the next.
    ASSERT_GT(levels->levelsList.size(), static_cast<std::size_t>(k + 1));
    EXPECT_TRUE(levels->levelsList[static_cast<std::size_t>(k)]);
    EXPECT_TRUE(levels->levelsList[static_cast<std::size_t>(k + 1)]);
  }
  EXPECT_LE(mostBackgrounds, 3u);
  EXPECT_EQ(bag->wallBreaksForChallenge, 7);

  // The second knock-out brings a default bag with the second default list.
  std::vector<Drop*> before = world.FindObjectsOfType<Drop>();
  HitToKnockOut();
  EXPECT_EQ(bag->level, 3);
  DownAndBack(0, "def2");
  // Whatever the knock-out's rolls dropped falls in the last slot.
  for (Drop* d : world.FindObjectsOfType<Drop>()) {
    if (std::find(before.begin(), before.end(), d) != before.end() || d->gameObject().destroyPending()) continue;
    EXPECT_GT(d->transform().position().x, 7 * kSlot - kSlot / 2);
  }
}

}  // namespace
