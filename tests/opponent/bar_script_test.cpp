// The bag's HUD bar: the health fill and its delayed second fill at 60 and 120 frames a second and
// under a hit-stop, the rage meter's run, the stone armour's fill and its underlay drains, and the
// bar's checks of its own layout.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "opponent/bar_script.h"
#include "opponent_fixture.h"
#include "scenes/fight/opponent_parts.h"

namespace {

long Count(const std::vector<std::string>& calls, const std::string& entry) {
  return std::count(calls.begin(), calls.end(), entry);
}

struct BarTest : OpponentTest, ::testing::WithParamInterface<int> {
  BarScript* bar = nullptr;
  double frame = 1.0 / 60;

  void Build() {
    Load({.ints = {0, 1, 1, 0, 30}});
    frame = 1.0 / GetParam();
    run.SetFrameSeconds(frame);
    run.StepFrame();
    bar = bag->healthBarObj.get();
    ASSERT_NE(bar, nullptr);
  }
  float Front() const { return bar->staminaContent->fillAmount(); }
  float Second() const { return bar->staminaContent2->fillAmount(); }
  float Rock() const { return bar->rockHealthContent->fillAmount(); }
  float Underlay() const { return bar->rockHealthContentUnderlay->fillAmount(); }
  int Frames(double seconds) const { return static_cast<int>(std::lround(seconds / frame)); }
  // Steps until `done` holds; the seconds it took, or -1 after `limit`.
  template <class Pred>
  double SecondsUntil(Pred done, double limit) {
    for (int i = 0; i <= Frames(limit); ++i) {
      if (done()) return i * frame;
      run.StepFrame();
    }
    return -1;
  }
};

TEST_P(BarTest, ValueMapsTheHealthOntoTheFill) {
  Build();
  EXPECT_FLOAT_EQ(bar->MaxValue(), 100);
  run.StepSeconds(0.15);
  EXPECT_FALSE(bar->Xmark->enabled()) << "the X mark goes 0.1 s after the start";
  bar->Value(100);
  EXPECT_FLOAT_EQ(bar->fillAmount, 1);
  bar->Value(0);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0);
  bar->Value(140);  // the climb writes more than the old maximum
  EXPECT_FLOAT_EQ(bar->fillAmount, 1);
  bar->Value(25);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
}

TEST_P(BarTest, TheFrontFillLandsOnItsTargetAndTheSecondFollowsAfterThePause) {
  Build();
  bar->Value(70);
  // The step that moved only on the change frame left 17 % (58 % at 120) of the gap behind.
  const double landed = SecondsUntil([&] { return Front() == 0.7f; }, 0.3);
  ASSERT_GE(landed, 0) << "front fill stuck at " << Front();
  EXPECT_LE(landed, 0.15);
  EXPECT_FLOAT_EQ(Second(), 1) << "the second fill waits";

  // A second change 1 s later restarts the pause from the front fill's last move.
  run.StepSeconds(1.0 - landed);
  bar->Value(40);
  ASSERT_GE(SecondsUntil([&] { return Front() == 0.4f; }, 0.3), 0);
  run.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(Second(), 1) << "still waiting 1.2 s after the last move";
  const double moved = SecondsUntil([&] { return Second() < 1; }, 0.3);
  EXPECT_GE(moved, 0.05);
  EXPECT_LE(moved, 0.15);
  ASSERT_GE(SecondsUntil([&] { return Second() == 0.4f; }, 1.0), 0) << "second fill stuck at " << Second();
  run.StepFrame();
  EXPECT_FALSE(bar->invokingBool) << "the catch-up ends once the second fill has landed";
}

TEST_P(BarTest, AHitStopHoldsTheFillsAndThePause) {
  Build();
  bar->Value(50);
  world.time().SetTimeScale(0);
  run.StepSeconds(2);
  EXPECT_FLOAT_EQ(Front(), 1) << "no scaled time, no step";
  world.time().SetTimeScale(1);
  ASSERT_GE(SecondsUntil([&] { return Front() == 0.5f; }, 0.3), 0);
  run.StepSeconds(0.6);
  world.time().SetTimeScale(0);
  run.StepSeconds(1);
  world.time().SetTimeScale(1);
  run.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Second(), 1) << "the frozen second does not count toward the pause";
  ASSERT_GE(SecondsUntil([&] { return Second() == 0.5f; }, 1.0), 0);
}

TEST_P(BarTest, RageLastsTheMetersRunAndEachGainLengthensIt) {
  Build();
  struct Case {
    int gains;
    double lasts;
  };
  for (const Case c : {Case{0, 1450.0 / 75}, Case{2, (1450.0 + 80) / 75}}) {
    SCOPED_TRACE(c.gains);
    const long before = Count(bag->calls, "SwitchRageOff");
    bar->RageOn();
    EXPECT_FLOAT_EQ(bar->rageTr->anchoredPosition.y, 43);
    EXPECT_NEAR(bar->rageTr->anchoredPosition.x, 700, 75 * frame + 0.01);
    for (int g = 0; g < c.gains; ++g) bar->AddRage(5);
    // Scaled time: the drain stands still in any hit-stop.
    const double start = world.time().time;
    SecondsUntil([&] { return Count(bag->calls, "SwitchRageOff") > before; }, 30);
    const double ended = world.time().time - start;
    EXPECT_NEAR(ended, c.lasts, 2 * frame);
    EXPECT_LT(bar->rageTr->anchoredPosition.x, -750);
    run.StepSeconds(1);
    EXPECT_EQ(Count(bag->calls, "SwitchRageOff"), before + 1) << "one drain, one end";
    enemy->currentState = enemy->tutorialState.get();  // rage's end woke the machine: park it again
  }
}

TEST_P(BarTest, RockOnFillsTheStoneBarThenDrainsEndOrCatchUpStepByStep) {
  Build();
  EXPECT_FLOAT_EQ(Rock(), 0);
  EXPECT_FLOAT_EQ(Underlay(), 0);
  bar->RockOn();
  const double full = SecondsUntil([&] { return Rock() == 1.0f && Underlay() == 1.0f; }, 2);
  EXPECT_NEAR(full, 1 / 1.4, 2 * frame);

  // An isolated hit: the fill lands, the underlay waits 2.8 s and drains all the way.
  bar->RockHealthValue(9);
  ASSERT_GE(SecondsUntil([&] { return Rock() == 0.9f; }, 0.3), 0);
  run.StepSeconds(2.5);
  EXPECT_FLOAT_EQ(Underlay(), 1);
  ASSERT_GE(SecondsUntil([&] { return Underlay() == 0.9f; }, 1.0), 0) << "underlay stuck at " << Underlay();
  run.StepFrame();
  EXPECT_FALSE(bar->drainingRock);
  EXPECT_FALSE(bar->drainAgain);

  // A hit during a drain stops it after its next step; the newer drain makes one step and stops.
  bar->RockHealthValue(5);
  run.StepSeconds(2.8 + 2 * frame);
  ASSERT_TRUE(bar->drainingRock);
  const float before = Underlay();
  bar->RockHealthValue(4);
  run.StepSeconds(0.5);
  const float stopped = Underlay();
  EXPECT_LT(stopped, before);
  EXPECT_GT(stopped, 0.4f);
  run.StepSeconds(2.8);
  const float oneStep = Underlay();
  EXPECT_LT(oneStep, stopped) << "the newer drain's one step";
  run.StepSeconds(1);
  EXPECT_FLOAT_EQ(Underlay(), oneStep) << "and no more until the next hit";
  EXPECT_TRUE(bar->drainAgain);
  bar->RockHealthValue(3);
  run.StepSeconds(3);
  EXPECT_LT(Underlay(), oneStep) << "each further hit catches up one step";
  EXPECT_FLOAT_EQ(Rock(), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Rates, BarTest, ::testing::Values(60, 120),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "fps"; });

TEST(BarScriptChecks, MapRefusesAnEmptyRange) {
  engine::Log::Clear();
  EXPECT_FLOAT_EQ(BarScript::Map(5, 3, 3, 0, 1), 0);
  EXPECT_TRUE(engine::Log::Contains("Map over an empty range"));
  EXPECT_FLOAT_EQ(BarScript::Map(50, 0, 200, 0, 1), 0.25f);
  EXPECT_FLOAT_EQ(bar_fill::Approach(0.5f, 0.5004f, 0.1f), 0.5004f) << "within 0.001 it lands";
  EXPECT_FLOAT_EQ(bar_fill::Approach(0, 1, 7), 1) << "the factor is clamped";
  EXPECT_FLOAT_EQ(bar_fill::Approach(0.3f, 1, -2), 0.3f);
  EXPECT_FLOAT_EQ(bar_fill::ClampShare(std::nanf("")), 0);
}

TEST_F(OpponentTest, AZeroMaximumAndABareBarLogAndStaySafe) {
  Load({.ints = {0, 1, 1, 0, 30}, .edit = [](engine::Scene& s) {
          // A bar without its children: no fills, no stone bar, no rage meter.
          engine::Object* old = s.Find(BagSceneName::kBagHealth);
          old->name = "oldBagHealth";
          s.CreateObject(std::string(BagSceneName::kBagHealth)).AddComponent<BarScript>();
        }});
  run.StepFrame();
  BarScript& bar = *bag->healthBarObj;
  EXPECT_TRUE(engine::Log::Contains("no stone fill images"));
  EXPECT_TRUE(engine::Log::Contains("no rage meter"));
  bar.MaxValue(0);
  bar.Value(10);
  EXPECT_FLOAT_EQ(bar.fillAmount, 0);
  EXPECT_TRUE(engine::Log::Contains("health maximum is not above 0"));
  bar.RockOn();
  bar.RockHealthValue(3);
  bar.RageOn();
  run.StepSeconds(20);
  EXPECT_EQ(Count(bag->calls, "SwitchRageOff"), 1) << "rage still ends without a meter to show";
}

}  // namespace

namespace {

// Releasing R starts the rage meter and releasing Home lengthens it, in developer builds only.
TEST(BarScriptKeys, RageKeysActOnlyInDeveloperBuilds) {
  for (bool developer : {true, false}) {
    SCOPED_TRACE(developer ? "developer build" : "player build");
    engine::WorldOptions options;
    options.developerBuild = developer;
    engine::World world{options};
    engine::HeadlessRunner run{world};
    world.LoadSceneNow(SceneIndex::kFight, "fight", [](engine::Scene& s) { BuildBagHealth(s); });
    run.StepFrame();
    auto* bar = world.Find(BagSceneName::kBagHealth)->GetComponent<BarScript>();
    const auto release = [&](engine::Key key) {
      world.input().QueueKeyDown(key);
      run.StepFrame();
      world.input().QueueKeyUp(key);
      run.StepFrame();
    };
    release(engine::Key::R);
    const float afterR = bar->xPos;
    release(engine::Key::Home);
    if (developer) {
      EXPECT_LT(afterR, 700);
      EXPECT_GT(afterR, 690);
      EXPECT_NEAR(bar->xPos, afterR + 40 - 75 * 2.0f / 60, 0.01f);
    } else {
      EXPECT_FLOAT_EQ(afterR, 700);
      EXPECT_FLOAT_EQ(bar->xPos, 700);
    }
  }
}

}  // namespace
