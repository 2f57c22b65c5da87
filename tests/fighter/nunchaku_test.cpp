// The nunchaku stance on the whole fight scene: the meter and its attacks, the block, the throw and
// its catch or drop, the refill, and the faults that could leave the stance stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/scene_names.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "tests/fighter/damage_fixture.h"

namespace {

// Each test starts with the meter full at 100 of 100, so the expected values can be worked out
// from the costs alone. `p` is bound through `f`, which must therefore stay declared first.
struct NunchakuTest : ::testing::Test {
  DamageFixture f;
  Player& p = *f.p;

  void SetUp() override {
    p.maxNunchakuMeter = 100;
    p.nunchakuMeter = 100;
  }
  // Takes the stance and lets its 0.3 s freeze pass.
  void Stance() {
    p.NunchakuStance();
    f.run.StepSeconds(0.5);
  }
  // Runs one attack to its animation's finished flag.
  void Attack(engine::Routine (Player::*attack)(), bool Player::*finished) {
    // Attack and flag come in as member pointers, so one helper drives every attack here. The test
    // raises the flag itself after 0.2 s, in place of the clip, and two more frames let the
    // waiting routine see it and run its ending.
    p.StartRoutine((p.*attack)());
    f.run.StepSeconds(0.2);
    p.*finished = true;
    f.run.StepFrames(2);
  }
  int Count(std::string_view op, std::size_t from) const { return DamageFixture::Count(p.calls, op, from); }
};

// A swipe up costs 20, so 100 falls to 0 on the fifth. The mark is taken after Stance(), which
// keeps the entry's own calls out of the NormalStance count.
TEST_F(NunchakuTest, FiveSwipesUpEmptyTheMeterAndTheLastEndsTheStance) {
  Stance();
  ASSERT_TRUE(p.nunchakuStance);
  const std::size_t mark = p.calls.size();
  std::vector<int> meters;
  for (int i = 0; i < 5; ++i) {
    Attack(&Player::NunchakuSwipeUp, &Player::finishedNSU);
    meters.push_back(p.nunchakuMeter);
  }
  EXPECT_EQ(meters, (std::vector<int>{80, 60, 40, 20, 0}));
  EXPECT_FALSE(p.nunchakuStance);
  EXPECT_EQ(Count("NormalStance(0)", mark), 1);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "PlayerAtkTypeDone(3)"), 5);
}

// With 5 left, the attack is still allowed, but the meter stops at 0 instead of going negative,
// and the HUD bar follows it.
TEST_F(NunchakuTest, AMeterBelowTheCostShowsEmptyAndTheStanceEndsWithTheAttack) {
  p.nunchakuMeter = 5;
  Stance();
  Attack(&Player::NunchakuLightPunch, &Player::finishedNLP);
  EXPECT_EQ(p.nunchakuMeter, 0);
  EXPECT_FALSE(p.nunchakuStance);
  const auto* bar = f.world.Find("NunchakuBarInBtn")->GetComponent<engine::Image>();
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
}

// Item 1 adds 100 and is capped by the maximum: 80 + 100 stops at 100, 30 + 100 gives 130 under a
// cap of 150, and 80 + 100 stops at 150. Item 2 then leaves the 150 alone.
TEST_F(NunchakuTest, ARefillStopsAtTheMeterSize) {
  struct Case {
    int before, max, after;
  };
  for (const Case c : {Case{80, 100, 100}, Case{30, 150, 130}, Case{80, 150, 150}}) {
    p.maxNunchakuMeter = c.max;
    p.nunchakuMeter = c.before;
    p.GetItem(1);
    EXPECT_EQ(p.nunchakuMeter, c.after);
  }
  p.GetItem(2);
  EXPECT_EQ(p.nunchakuMeter, 150);
}

TEST_F(NunchakuTest, AnEmptyMeterRefusesTheStanceButTheTutorialHearsOfIt) {
  p.nunchakuMeter = 0;
  p.tutorialOn = true;
  const std::size_t mark = f.hub->calls.size();
  p.NunchakuStance();
  EXPECT_FALSE(p.nunchakuStance);
  EXPECT_EQ(DamageFixture::Count(f.hub->calls, "TutorialActionDone(13)", mark), 1);
  // With 50 in the meter, the knock-out flag is the only thing left that can refuse the stance.
  p.nunchakuMeter = 50;
  p.KnockOutBool = true;  // behind the end screen
  p.NunchakuStance();
  EXPECT_FALSE(p.nunchakuStance);
}

// The throw itself ends the stance without touching the meter. A catch restores the stance with
// all 100, while a drop costs the whole meter and greys the button.
TEST_F(NunchakuTest, ACaughtThrowKeepsTheMeterAndADroppedOneEmptiesIt) {
  Stance();
  const std::size_t mark = p.calls.size();
  p.ThrowNunchaku();
  f.run.StepSeconds(0.2);
  p.ThrowNunchakuObj();  // the throw clip's event
  p.throwingDone = true;
  f.run.StepFrames(2);
  EXPECT_FALSE(p.nunchakuStance);
  EXPECT_FALSE(p.throwingNunchaku);
  p.idling = true;
  p.CatchNunchaku();
  f.run.StepSeconds(0.2);
  EXPECT_TRUE(p.nunchakuStance);
  EXPECT_EQ(p.nunchakuMeter, 100);
  EXPECT_EQ(Count("NunchakuStance", mark), 0) << "a catch is not a stance change";

  p.DroppedNunchaku();
  EXPECT_EQ(p.nunchakuMeter, 0);
  EXPECT_FALSE(p.nunchakuStance);
  const auto* button = f.world.Find(SceneName::kPowerUp3Btn)->GetComponent<engine::Image>();
  EXPECT_EQ(button->color, engine::Color::FromBytes(137, 137, 137, 137));
}

TEST_F(NunchakuTest, AHurtDuringTheThrowLeavesTheStanceUsable) {
  Stance();
  p.ThrowNunchaku();
  f.run.StepSeconds(0.15);
  // ThrowNunchakuObj is not called in this test, so the throw ends with the weapon still in hand
  // and the stance has to survive.
  p.doingNSP = false;  // a hurt cut the clip before the nunchaku left the hands
  f.run.StepFrames(2);
  EXPECT_FALSE(p.throwingNunchaku);
  EXPECT_TRUE(p.nunchakuStance);
  // Read here instead of assumed, so the check covers only the light kick's cost of 10.
  const int before = p.nunchakuMeter;
  Attack(&Player::NunchakuLightKick, &Player::finishedNLK);
  EXPECT_EQ(p.nunchakuMeter, before - 10);
  EXPECT_TRUE(p.ableToNLK) << "the attack ended normally";
}

TEST_F(NunchakuTest, AnExitSwipeDuringTheBlockLeavesTheFighterOutOfTheStance) {
  // All three calls happen before a frame is stepped, so the exit arrives while the stance's 0.3 s
  // freeze is pending. Stepping 0.5 s lets both routines run out; neither may switch the stance or
  // its attacks back on.
  p.NunchakuStance();
  p.StartRoutine(p.NunchakuParry());
  p.DeactivateNunchaku();
  f.run.StepSeconds(0.5);
  EXPECT_FALSE(p.nunchakuStance);
  EXPECT_FALSE(p.ableToNLP);
}

// The swipe starts 0.15 s into the punch and takes over: the punch is no longer being done, yet is
// allowed again. Only the swipe's flag is raised, and the bag hears one end report, not two.
TEST_F(NunchakuTest, ANewerAttackCutsTheOlderWithoutItsEndReport) {
  Stance();
  const std::size_t bagMark = f.bag->calls.size();
  p.StartRoutine(p.NunchakuLightPunch());
  f.run.StepSeconds(0.15);
  p.StartRoutine(p.NunchakuSwipeDown());
  f.run.StepFrames(2);
  EXPECT_FALSE(p.doingNLP);
  EXPECT_TRUE(p.ableToNLP);
  p.finishedNSD = true;
  f.run.StepFrames(2);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "PlayerAtkTypeDone(3)", bagMark), 1);
}

}  // namespace
