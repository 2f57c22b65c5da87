/*
 * Steps spawned pickups through a stage frame by frame and checks their flight, the moment taps
 * begin to count, what each kind credits and when the item leaves the scene. The DropTest cases
 * lean on SpawnDrop, which fixes the kind and the random reach before the item's first frame.
 * Effects are read as differences from a stored log position or counter. The closing tests build
 * their own stage for the obstacle roll, absent partners and the developer key.
 */
#include <cmath>
#include <string>
#include <vector>

#include "common/save_keys.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "fight/ui_manager.h"
#include "obstacle_fixture.h"
#include "progression/player_stats.h"
#include "stage/drop.h"
#include "stage/drop_pickups.h"
#include "stage_fixture.h"

namespace {
constexpr float kFrame = static_cast<float>(1.0 / 60.0);
}

struct DropTest : ObstacleTest {
  // A nunchaku refill at the unshifted point, its launch reach fixed.
  Drop& SpawnDrop(int itemType, float amplX = 2) {
    drops->SpawnSpecificItem(1);
    engine::Object* root = Copies("Drop").back();
    Drop& drop = *root->transform().GetChild(0)->gameObject().GetComponent<Drop>();
    drop.itemType = itemType;
    // Kind and draw are both set between spawning and the first frame, so the launch already uses
    // them. That frame is stepped here, so callers start with one frame of flight behind them.
    world.random().ScriptFloats({amplX});
    run.StepFrame();
    return drop;
  }
  PlayerStats& stats() { return *world.Find(SceneName::kPlayerStats)->GetComponent<PlayerStats>(); }
  UIManager& hub() { return *world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>(); }
};

// The launch runs on seconds, the settling on frames; the item comes to rest at its start height.
TEST_F(DropTest, BouncePathAtSixtyFrames) {
  Drop& drop = SpawnDrop(6, 2);
  EXPECT_FLOAT_EQ(drop.startX, 2.8f);
  EXPECT_FLOAT_EQ(drop.startY, -5.4f);
  // SpawnDrop already ran one frame, so 29 more make 30. With reach 2 the item should stand at x =
  // 2.8 - 1 = 1.8 and y = -5.4 + |5 sin 2.5|, about -2.41.
  run.StepFrames(29);  // t = 0.5
  const float t = 30 * kFrame;
  EXPECT_NEAR(drop.transform().position().x, 2.8f - 2 * t, 1e-4);
  EXPECT_NEAR(drop.transform().position().y, -5.4f + std::fabs(5 * std::sin(t * 5)), 1e-4);
  EXPECT_FLOAT_EQ(drop.shadow->transform().position().y, -5.98f);
  // Starts below the resting height of -5.4, so the first sample replaces it. The loop covers t =
  // 0.5 to 1.5, after the launch's first crest at about 0.31 s.
  float peak = -10;
  for (int i = 0; i < 60; ++i) {
    run.StepFrame();
    peak = std::max(peak, drop.transform().position().y);
  }
  EXPECT_LT(peak, -5.4f + 5);  // the settling bounces damp
  run.StepSeconds(3);
  EXPECT_FLOAT_EQ(drop.speed, 0);
  EXPECT_FLOAT_EQ(drop.transform().position().y, -5.4f);
  const float rest = drop.transform().position().x;
  run.StepSeconds(1);
  EXPECT_FLOAT_EQ(drop.transform().position().x, rest);
  EXPECT_GT(rest, -4.95f);  // in view
}

TEST_F(DropTest, TheWallTurnsTheCreepRight) {
  Drop& drop = SpawnDrop(6, 2);
  run.StepSeconds(0.8);  // settling
  drop.OnTriggerEnter2D(Probe("wallBoundary"));
  EXPECT_TRUE(engine::Log::Contains("wall collide"));
  const float before = drop.transform().position().x;
  run.StepFrames(3);
  EXPECT_GT(drop.transform().position().x, before);
}

TEST_F(DropTest, ATapCountsOnlyFromOnePointFourSecondsAndOnlyOnce) {
  Drop& drop = SpawnDrop(3);
  const std::size_t from = player->calls.size();
  // With the spawn frame this is about 1.32 s, just short of the 1.4 s limit; the next wait brings
  // it to about 1.52 s.
  run.StepSeconds(1.3);
  drop.ItemClick();
  EXPECT_TRUE(Since(player->calls, from).empty());
  run.StepSeconds(0.2);
  drop.ItemClick();
  drop.ItemClick();  // the finger-up and the tap of one touch
  EXPECT_EQ(Since(player->calls, from), (std::vector<std::string>{"AddHealth(1)", "ItemClickAudio"}));
}

TEST_F(DropTest, EachItemKindCreditsItsEffect) {
  struct Case {
    int kind;
    std::vector<std::string> fighter;
    int money, blueCoins, tickets, scrolls;
  };
  // Kinds 0 to 2 pay money, 3 to 5 heal by 1 to 3, 6 to 10 go to the fighter and 11 to 13 raise
  // one counter each. Kind 20 credits nothing, yet its tap must still be accepted and sound.
  const Case cases[] = {
      {0, {}, 2, 0, 0, 0},
      {1, {}, 5, 0, 0, 0},
      {2, {}, 20, 0, 0, 0},
      {3, {"AddHealth(1)"}, 0, 0, 0, 0},
      {4, {"AddHealth(2)"}, 0, 0, 0, 0},
      {5, {"AddHealth(3)"}, 0, 0, 0, 0},
      {6, {"GetItem(1)"}, 0, 0, 0, 0},
      {7, {"AddToSkill(assist,1)"}, 0, 0, 0, 0},
      {8, {"AddToSkill(shield,1)"}, 0, 0, 0, 0},
      {9, {"GainMeter(1.2)"}, 0, 0, 0, 0},
      {10, {"AddToSkill(damageBuff,1)"}, 0, 0, 0, 0},
      {11, {}, 0, 0, 0, 1},
      {12, {}, 0, 1, 0, 0},
      {13, {}, 0, 0, 1, 0},
      {20, {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Drop& drop = SpawnDrop(c.kind);
    run.StepSeconds(1.5);
    // Read after the wait, so that whatever was logged or credited during the flight, or by
    // earlier kinds in the same stage, stays out of the differences.
    const std::size_t from = player->calls.size(), hubFrom = hub().calls.size();
    const int money = stats().Money(), coins = stats().BlueCoins(), tickets = stats().ExamTickets(),
              scrolls = stats().ExpScrollsCollected();
    drop.ItemClick();
    std::vector<std::string> fighter = Since(player->calls, from);
    // Calling back() or pop_back() on an empty vector is undefined, so a missing sound call has to
    // stop the test here.
    ASSERT_FALSE(fighter.empty());
    EXPECT_EQ(fighter.back(), "ItemClickAudio");
    fighter.pop_back();
    EXPECT_EQ(fighter, c.fighter);
    EXPECT_EQ(stats().Money() - money, c.money);
    EXPECT_EQ(stats().BlueCoins() - coins, c.blueCoins);
    EXPECT_EQ(stats().ExamTickets() - tickets, c.tickets);
    EXPECT_EQ(stats().ExpScrollsCollected() - scrolls, c.scrolls);
    EXPECT_EQ(Since(hub().calls, hubFrom),
              c.scrolls ? std::vector<std::string>{"CollectedExpScroll(1)"} : std::vector<std::string>{});
  }
}

TEST_F(DropTest, ACollectedItemRisesAndGoesTwoSecondsLater) {
  Drop& drop = SpawnDrop(6);
  run.StepSeconds(3);
  const engine::Vec3 at = drop.transform().position();
  drop.ItemClick();
  EXPECT_FALSE(drop.dropNBounce);
  run.StepFrame();
  EXPECT_FALSE(drop.shadow);
  EXPECT_TRUE(drop.GetComponent<engine::Animator>()->IsInState("collected"));
  run.StepSeconds(1);
  // Up, eased, toward 3 units higher over 3 s.
  EXPECT_GT(drop.transform().position().y, at.y + 0.5f);
  EXPECT_LT(drop.transform().position().y, at.y + 1.5f);
  EXPECT_FLOAT_EQ(drop.transform().position().x, at.x);
  // About 1.92 s after the tap, so the item is still there; the next wait takes it to about 2.12
  // s, past the two-second mark.
  run.StepSeconds(0.9);
  EXPECT_EQ(Copies("Drop").size(), 1u);
  run.StepSeconds(0.2);
  EXPECT_TRUE(Copies("Drop").empty());
}

TEST_F(DropTest, AnUntouchedItemGoesAfterTwentySeconds) {
  SpawnDrop(6);
  run.StepSeconds(19.9);
  EXPECT_EQ(Copies("Drop").size(), 1u);
  run.StepSeconds(0.2);
  EXPECT_TRUE(Copies("Drop").empty());
}

TEST_F(DropTest, EachNewDropTakesTheNextIndex) {
  // The counter holds the index for the next drop: a drop takes the current value and the counter
  // moves up by one.
  const int first = drops->DropIndex;
  EXPECT_EQ(SpawnDrop(6).dropIndex, first);
  EXPECT_EQ(SpawnDrop(6).dropIndex, first + 1);
  EXPECT_EQ(drops->DropIndex, first + 2);
}

TEST_F(DropTest, PickedStickHidesThenGoes) {
  drops->SpawnInteractableItem();
  run.StepFrame();
  engine::Object* root = Copies("StickPrime").at(0);
  auto& pickup = *root->GetComponentInChildren<DropPickups>();
  EXPECT_FLOAT_EQ(pickup.shadow->transform().position().y, -4.55f);
  pickup.StartRoutine(pickup.PickupStick());
  // Brackets two moments by frames: still drawn at 5 (0.08 s) and hidden by 7 (0.12 s), then still
  // present at 11 (0.18 s) and gone by 13 (0.22 s).
  run.StepFrames(5);
  EXPECT_TRUE(pickup.spriteRenderer->enabled());
  run.StepFrames(2);
  EXPECT_FALSE(pickup.spriteRenderer->enabled());
  run.StepFrames(4);
  EXPECT_EQ(Copies("StickPrime").size(), 1u);
  run.StepFrames(2);
  EXPECT_TRUE(Copies("StickPrime").empty());
}

// The obstacle roll: one drop, no lucky repeat; most land 3 left of the defeat point.
TEST_F(StageTest, ObstacleRollPlacesItsItemAndNeverRepeats) {
  struct Case {
    int r;
    const char* templateName;
    engine::Vec3 at;
  };
  const Case cases[] = {
      {0, "StickPrime", {-0.5f, -4.0f, 0}},
      {25, "Drop", {-0.2f, -5.4f, 0}},   // money1
      {110, "Drop", {-0.2f, -5.4f, 0}},  // nunchaku
      {145, "Drop", {2.8f, -5.4f, 0}},   // blueCoin
      {160, "Drop", {2.8f, -5.4f, 0}},   // examTicket
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    world.prefs().SetInt(SaveKeys::kCurrentBelt, 1);
    Load({.skills = [](PlayerSkills& s) { s.luckyCatActive = true; }});
    // The first value is the roll. The 99 is a spare that a second draw would take, so one value
    // left over shows that the active lucky cat caused none.
    world.random().ScriptInts({c.r, 99});
    drops->SpawnItem(1, 2);
    EXPECT_EQ(world.random().scriptedIntsLeft(), 1u);  // no lucky draw
    ASSERT_EQ(Copies(c.templateName).size(), 1u);
    const engine::Vec3 at = Copies(c.templateName)[0]->transform().position();
    EXPECT_NEAR(at.x, c.at.x, 1e-5);
    EXPECT_FLOAT_EQ(at.y, c.at.y);
    // Discards the unused 99, which the next case's roll would otherwise take in place of its own
    // value.
    world.random().ClearScript();
  }
}

// A drop in a scene without the fighter or the progress holder still rises and goes.
TEST_F(StageTest, DropWithoutItsPartnersLogsAndStillGoes) {
  Load();
  // Kind 3 needs the fighter and kind 0 the stats holder, so each pass meets a different absent
  // partner.
  for (int kind : {3, 0}) {
    drops->SpawnSpecificItem(1);
    engine::Object* root = Copies("Drop").back();
    Drop& drop = *root->transform().GetChild(0)->gameObject().GetComponent<Drop>();
    drop.itemType = kind;
    run.StepSeconds(1.5);
    drop.ItemClick();
    run.StepSeconds(2.1);
  }
  EXPECT_TRUE(engine::Log::Contains("Drop: no fighter to credit item kind 3"));
  EXPECT_TRUE(engine::Log::Contains("Drop: no PlayerStats to credit item kind 0"));
  EXPECT_TRUE(Copies("Drop").empty());
}

TEST(DropKeyTest, KeyYRollsADefeatDropInDeveloperBuildsOnly) {
  for (bool developer : {false, true}) {
    engine::WorldOptions options;
    options.recordCalls = true;
    options.developerBuild = developer;
    engine::World world(options);
    engine::HeadlessRunner run{world};
    world.LoadSceneNow(SceneIndex::kFight, "fight", [](engine::Scene& s) { BuildStage(s); });
    run.StepFrame();
    auto* drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
    world.input().QueueKeyDown(engine::Key::Y);
    run.StepFrame();
    world.input().QueueKeyUp(engine::Key::Y);
    run.StepFrame();
    // One press and release must give exactly one roll in a developer build, and none otherwise.
    EXPECT_EQ(std::count(drops->calls.begin(), drops->calls.end(), std::string("SpawnItem(0)")), developer ? 1 : 0);
  }
}
