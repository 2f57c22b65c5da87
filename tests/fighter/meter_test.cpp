// The EX meter on the real fight scene: gains, the bars' covers and controllers, the stun floor,
// the automatic gain, and the yin-yang's two meter moves.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/codes.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/fx_manager.h"
#include "tests/fighter/specials_fixture.h"

namespace {

// Counts over the whole call log. Where scene start-up may already have logged the same call, the
// tests use the fixture's version with a starting index.
int Count(const std::vector<std::string>& calls, std::string_view op) { return DamageFixture::Count(calls, op); }

// A gain is ten points times the multiplier, capped at 300. There is no floor at zero: -50 plus 10
// stays in debt at -40.
TEST(MeterTest, GainsAddTenPerMultiplierAndStopAtTheTop) {
  DamageFixture f(AllSkills());
  struct Row {
    int before;
    float multiplier;
    int after;
    bool full;
  };
  // 295 plus 10 would be 305, so those rows meet the cap. 0.7f lies just under 0.7, and its row
  // demands 7 rather than a gain cut down to 6.
  const Row rows[] = {{0, 1, 10, false},     {0, 1.1f, 11, false}, {0, 1.2f, 12, false},
                      {295, 1, 300, true},   {295, 1.1f, 300, true}, {295, 1.2f, 300, true},
                      {300, 1.2f, 300, true}, {-50, 1, -40, false}, {0, 0.7f, 7, false}};
  for (const Row& row : rows) {
    f.p->exMeter = row.before;
    // Cleared for each row, since the flag raised by the 300 row could otherwise still be up when
    // the -50 row expects it down.
    f.hub->fullEX = false;
    f.p->GainMeter(row.multiplier);
    EXPECT_EQ(f.p->exMeter, row.after) << row.before << " + " << row.multiplier;
    EXPECT_EQ(f.hub->fullEX, row.full) << row.before << " + " << row.multiplier;
  }
}

// None of these products fits an int, and converting such a float is undefined in C++, so the gain
// has to be dropped before the conversion and the meter left at 40.
TEST(MeterTest, AGainThatCannotBeCountedIsRefused) {
  DamageFixture f(AllSkills());
  f.p->exMeter = 40;
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f, -1e30f}) {
    f.p->GainMeter(bad);
    EXPECT_EQ(f.p->exMeter, 40);
  }
  // A multiplier of -1 takes ten points, but only five remain above the lowest int.
  f.p->exMeter = std::numeric_limits<int>::min() + 5;
  f.p->GainMeter(-1);
  EXPECT_EQ(f.p->exMeter, std::numeric_limits<int>::min() + 5) << "a sum beyond int is refused";
}

// Below the top this rounds down to a multiple of 100: 199 gives 100 and 99 gives 0. A full meter
// is the exception, as 300 drops to 200 and so loses a whole bar.
TEST(MeterTest, TheStunAttackFloorsTheMeterToWholeBars) {
  const std::pair<int, int> rows[] = {{99, 0}, {100, 100}, {150, 100}, {199, 100}, {250, 200}, {300, 200}};
  for (auto [before, after] : rows) {
    // A new scene for each row, because the stun attack keeps the fighter busy for about a second
    // and changes its flags.
    DamageFixture f(AllSkills());
    f.p->exMeter = before;
    f.p->beWater = true;
    f.p->StunAtk();
    EXPECT_FALSE(f.p->beWater) << "the counter ends be-water";
    EXPECT_EQ(f.p->exMeter, after) << before;
    EXPECT_TRUE(f.p->doingStunAtk);
    // The HUD must be told the floored value, and told once.
    EXPECT_EQ(Count(f.hub->calls, "UpdateShuiBarAfterMove(" + std::to_string(after) + ")"), 1);
    f.run.StepSeconds(1.2);
    EXPECT_FALSE(f.p->doingStunAtk) << "back at idle the stun attack is over";
    EXPECT_TRUE(f.p->ableToLP);
  }
}

// A cover is the fill of the image lying over a bar: 1 hides the bar completely, 0 shows it full.
// The arrays run in the order exBar1 to exBar3.
struct BarRow {
  int meter;
  float covers[3];
  bool exFull[3];
  bool fullEX;
};

// Each bar stands for 100 points, and its cover is the bar's number minus meter / 100, clamped to
// 0..1. At 250 that gives 1 - 2.5, clamped to 0, then 2 - 2.5, also 0, and 3 - 2.5 = 0.5.
TEST(MeterTest, TheBarsShowTheMeter) {
  DamageFixture f(AllSkills());
  const BarRow rows[] = {
      {0, {1, 1, 1}, {false, false, false}, false},
      {50, {0.5f, 1, 1}, {false, false, false}, false},
      {150, {0, 0.5f, 1}, {true, false, false}, false},
      {250, {0, 0, 0.5f}, {true, true, false}, false},
      {300, {0, 0, 0}, {true, true, true}, true},
      {-50, {1, 1, 1}, {false, false, false}, false},  // the cover clamps at whole
  };
  engine::Image* images[] = {f.p->exBar1.get(), f.p->exBar2.get(), f.p->exBar3.get()};
  engine::Animator* anims[] = {f.p->exBar1Anim.get(), f.p->exBar2Anim.get(), f.p->exBar3Anim.get()};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(images[i], nullptr);
    ASSERT_NE(anims[i], nullptr);
  }
  for (const BarRow& row : rows) {
    f.p->exMeter = row.meter;
    f.p->UpdateExBar();
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(images[i]->fillAmount(), row.covers[i]) << row.meter << " bar " << i + 1;
      EXPECT_EQ(anims[i]->GetBool("exFull"), row.exFull[i]) << row.meter << " bar " << i + 1;
    }
    EXPECT_EQ(f.hub->fullEX, row.fullEX) << row.meter;
  }
  // This reads what the last row left behind: 1 - (-50 / 100) = 1.5. Adding a row after -50 would
  // change the expected number.
  EXPECT_FLOAT_EQ(f.p->exBarAmount1, 1.5f) << "the field keeps the unclamped cover";
  // A full bar flashes on every redraw, then stays lit.
  f.p->exMeter = 150;
  f.p->UpdateExBar();
  // The animator needs a frame to act on what the redraw set.
  f.run.StepFrame();
  EXPECT_TRUE(anims[0]->IsInState("ExBarFlash"));
  f.run.StepSeconds(0.4);
  EXPECT_TRUE(anims[0]->IsInState("ExBarFull"));
  EXPECT_TRUE(anims[1]->IsInState("ExBarIdle"));
}

// The setting picks the image that takes the first cover, and the other two follow in rotation.
// With 2 the covers 0, 0.5 and 1 go to bar2, bar3 and bar1; with 3 they go to bar3, bar1 and bar2.
TEST(MeterTest, TheDrainBarSettingRoutesTheCovers) {
  DamageFixture f(AllSkills());
  engine::Image* bar1 = f.p->exBar1.get();
  engine::Image* bar2 = f.p->exBar2.get();
  engine::Image* bar3 = f.p->exBar3.get();
  struct Row {
    int setting;
    float expected[3];  // bar1, bar2, bar3 at a meter of 150 (covers 0, 0.5, 1)
  };
  const Row rows[] = {{1, {0, 0.5f, 1}}, {2, {1, 0, 0.5f}}, {3, {0.5f, 1, 0}}, {5, {0.25f, 0.25f, 0.25f}}};
  for (const Row& row : rows) {
    // 0.25 is none of the covers at 150, so an image that was not written can be told apart.
    // Setting 5 relies on this: all three must still hold it.
    for (engine::Image* image : {bar1, bar2, bar3}) image->SetFillAmount(0.25f);
    f.p->currentToDrainBar = row.setting;
    f.p->exMeter = 150;
    f.p->UpdateExBar();
    EXPECT_FLOAT_EQ(bar1->fillAmount(), row.expected[0]) << row.setting;
    EXPECT_FLOAT_EQ(bar2->fillAmount(), row.expected[1]) << row.setting;
    EXPECT_FLOAT_EQ(bar3->fillAmount(), row.expected[2]) << row.setting;
    EXPECT_TRUE(f.p->exBar1Anim->GetBool("exFull")) << "the controllers follow the meter whatever the setting";
  }
}

// The scene's object names do not follow the bar order: from left to right they are ExBar2Img,
// ExBar3Img, ExBar1Img. Positions are read from each image's parent.
TEST(MeterTest, TheFirstBarIsOnTheLeft) {
  DamageFixture f(AllSkills());
  const auto x = [&](const char* name) {
    return f.world.Find(name)->transform().parent()->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x;
  };
  EXPECT_LT(x("ExBar2Img"), x("ExBar3Img"));
  EXPECT_LT(x("ExBar3Img"), x("ExBar1Img"));
  EXPECT_EQ(f.p->exBar1->gameObject().name, "ExBar2Img");
}

TEST(MeterTest, TheAutoGainAddsAPointEveryTwoSecondsAndAFrame) {
  DamageFixture f(AllSkills(true, {{"CurrentPU1", PowerupId::kBeWater}}));
  f.p->exMeter = 0;
  // Three periods of about 2.017 s make 6.05 s, plus a little slack.
  f.run.StepSeconds((2 + 1.0 / 60) * 3 + 0.05);
  const int afterThree = f.p->exMeter;
  EXPECT_GE(afterThree, 3);
  // Four points are possible when the gain's timer was nearly due as the meter was zeroed: the
  // first then falls inside the 0.05 s of slack.
  EXPECT_LE(afterThree, 4);
  // One point short of full, so a single automatic gain has to reach the cap and raise the flag
  // just lowered.
  f.p->exMeter = 299;
  f.hub->fullEX = false;
  f.run.StepSeconds(2.1);
  EXPECT_EQ(f.p->exMeter, 300);
  EXPECT_TRUE(f.hub->fullEX);
  f.run.StepSeconds(2.1);
  EXPECT_EQ(f.p->exMeter, 300) << "a full meter stays full";
}

// --- yin-yang ---

TEST(YinYangTest, BelowABarNothingHappens) {
  DamageFixture f(AllSkills());
  f.p->exMeter = 99;
  f.p->YinYang();
  EXPECT_FALSE(f.p->beWater);
  EXPECT_EQ(f.p->exMeter, 99);
}

// The waits add up from the activation: one frame, 0.05 s, 1.0 s and 8.7 s come to about 9.8 s,
// and the last 0.4 s crosses the ten-second end. Changing one wait shifts every later check.
TEST(YinYangTest, ABarStartsBeWaterForTenSeconds) {
  DamageFixture f(AllSkills());
  f.p->exMeter = 100;
  const std::size_t bagFrom = f.bag->calls.size();
  f.p->YinYang();
  EXPECT_EQ(f.p->exMeter, 0);
  EXPECT_TRUE(f.p->beWater);
  EXPECT_TRUE(f.p->activatedWater);
  EXPECT_TRUE(f.p->ableToRisingP);
  EXPECT_FLOAT_EQ(f.p->speedToChargeHeavy, 4);
  EXPECT_TRUE(f.p->fxManager->BeWater);
  EXPECT_TRUE(f.p->waterGlowSpr->enabled());
  EXPECT_TRUE(f.p->freezeFX->activeSelf());
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "ActivateShui", bagFrom), 1);
  EXPECT_EQ(Count(f.hub->calls, "SwitchShuiBar(1)"), 1);
  f.run.StepFrame();
  EXPECT_TRUE(f.body->IsInState("P_RC")) << "be-water plays the recovery cancel's trigger";
  f.run.StepSeconds(0.05);
  EXPECT_FALSE(f.p->activatedWater);
  EXPECT_TRUE(f.p->ableToLP);
  f.run.StepSeconds(1.0);
  EXPECT_FALSE(f.p->freezeFX->activeSelf());
  f.run.StepSeconds(8.7);
  EXPECT_TRUE(f.p->beWater) << "still on at 9.8 s";
  f.run.StepSeconds(0.4);
  EXPECT_FALSE(f.p->beWater) << "the shui bar has drained";
  EXPECT_FLOAT_EQ(f.p->speedToChargeHeavy, 1.2f);
  EXPECT_FALSE(f.p->fxManager->BeWater);
  EXPECT_FALSE(f.p->waterGlowSpr->enabled());
  EXPECT_EQ(Count(f.p->calls, "ShuiDone"), 1);
}

// The super needs all 300 points. One less falls through to be-water, which takes its 100 and
// leaves 199.
TEST(YinYangTest, AtTwoNinetyNineItIsBeWaterNotTheSuper) {
  DamageFixture f(AllSkills());
  f.p->exMeter = 299;
  f.p->YinYang();
  EXPECT_EQ(f.p->exMeter, 199);
  EXPECT_TRUE(f.p->beWater);
  EXPECT_FALSE(f.p->doingSuper);
}

TEST(YinYangTest, AFullMeterPlaysTheSuper) {
  DamageFixture f(AllSkills());
  f.p->exMeter = 300;
  // Set beforehand so that the end of the test can tell a restored value from a default.
  f.p->ableComboSpecial = true;
  const std::size_t bagFrom = f.bag->calls.size();
  const double start = f.now();
  f.p->YinYang();
  EXPECT_EQ(f.p->exMeter, 0);
  EXPECT_TRUE(f.p->doingSuper);
  EXPECT_TRUE(f.p->inSpecial);
  EXPECT_FALSE(f.p->ableComboSpecial);
  EXPECT_FALSE(f.p->ableToLP);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "PlayerDoingAtkType(11)", bagFrom), 1);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "HurtSpeed(0)", bagFrom), 1);
  EXPECT_EQ(DamageFixture::Count(f.p->fxManager->calls, "DarkScreen"), 1);
  // Both times count from the same start, so the two checks bracket the HurtSpeed(1) call between
  // 1.15 and 1.25 s.
  f.RunTo(start, 1.15);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "HurtSpeed(1)", bagFrom), 0);
  f.RunTo(start, 1.25);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "HurtSpeed(1)", bagFrom), 1);
  EXPECT_TRUE(f.p->doingSuper) << "the super's clip still plays";
  f.run.StepSeconds(1.0);
  EXPECT_FALSE(f.p->doingSuper);
  EXPECT_FALSE(f.p->inSpecial);
  EXPECT_TRUE(f.p->ableComboSpecial) << "given back at idle";
  EXPECT_TRUE(f.p->ableToLP);
}

// A normal blocks the move unless shuiCancelable is up, and being grabbed blocks it even then.
TEST(YinYangTest, TheBusyGateLetsBeWaterCancelOnlyInItsWindow) {
  struct Row {
    const char* what;
    bool doingNormal, shuiCancelable, grabbed;
    bool starts;
  };
  const Row rows[] = {{"free", false, false, false, true},
                      {"a normal outside the window", true, false, false, false},
                      {"a normal inside the window", true, true, false, true},
                      {"grabbed inside the window", true, true, true, false}};
  for (const Row& row : rows) {
    DamageFixture f(AllSkills());
    f.p->exMeter = 100;
    f.p->doingNormal = row.doingNormal;
    f.p->shuiCancelable = row.shuiCancelable;
    f.p->grabbed = row.grabbed;
    f.p->YinYang();
    EXPECT_EQ(f.p->beWater, row.starts) << row.what;
    // A refused press must cost nothing.
    EXPECT_EQ(f.p->exMeter, row.starts ? 0 : 100) << row.what;
  }
}

// A beaten fighter keeps its controls behind the end screen; the full meter must not play there.
TEST(YinYangTest, ABeatenFighterNeitherSupersNorBeWaters) {
  // 300 would otherwise choose the super and 150 be-water, so both branches are covered.
  for (int meter : {300, 150}) {
    DamageFixture f(AllSkills());
    f.p->exMeter = meter;
    f.p->KnockOutBool = true;
    // Shows that the refusal comes from the knock-out and not from switched-off controls.
    ASSERT_TRUE(f.p->controlsBool);
    const std::size_t bagFrom = f.bag->calls.size();
    f.p->YinYang();
    EXPECT_FALSE(f.p->doingSuper) << meter;
    EXPECT_FALSE(f.p->beWater) << meter;
    EXPECT_EQ(f.p->exMeter, meter);
    EXPECT_EQ(DamageFixture::Count(f.bag->calls, "PlayerDoingAtkType(11)", bagFrom), 0);
  }
}

// Calling Super directly skips the meter check in YinYang, so 40 - 300 leaves -260. The cover
// stays clamped at 1, and later gains must first pay off the debt.
TEST(YinYangTest, TheQuickActionSuperTakesItsPointsAnyway) {
  DamageFixture f(AllSkills());
  f.p->exMeter = 40;
  f.p->Super();
  EXPECT_EQ(f.p->exMeter, -260);
  EXPECT_FLOAT_EQ(f.p->exBar1->fillAmount(), 1);
  f.p->GainMeter(1);
  EXPECT_EQ(f.p->exMeter, -250);
}

// The second press is accepted while be-water is running and takes another 100. The stance then
// ends between about 4.8 and 5.2 s instead of at ten.
TEST(YinYangTest, TwoActivationsCostTwoBarsAndHalveTheStance) {
  DamageFixture f(AllSkills());
  f.p->exMeter = 200;
  f.p->YinYang();
  f.run.StepFrame();
  f.p->YinYang();
  EXPECT_EQ(f.p->exMeter, 0);
  f.run.StepSeconds(4.8);
  EXPECT_TRUE(f.p->beWater);
  f.run.StepSeconds(0.4);
  EXPECT_FALSE(f.p->beWater);
}

TEST(YinYangTest, TheHudsYinYangButtonReachesTheFighter) {
  DamageFixture f(AllSkills());
  f.p->exMeter = 100;
  engine::Object* yinYang = f.world.Find("YinYang");
  ASSERT_NE(yinYang, nullptr);
  auto* button = yinYang->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  // Goes through the button's own wiring, so a lost connection in the scene fails here even if
  // YinYang itself works.
  button->Click();
  EXPECT_EQ(Count(f.p->calls, "YinYang"), 1);
  EXPECT_TRUE(f.p->beWater);
}

TEST(YinYangTest, TheTutorialHearsOfBeWaterAndTheSuper) {
  DamageFixture f(AllSkills());
  f.p->tutorialOn = true;
  f.p->exMeter = 100;
  f.p->YinYang();
  EXPECT_EQ(Count(f.hub->calls, "TutorialActionDone(10)"), 1);
  f.p->exMeter = 300;
  // Gives the first activation time to finish; its activatedWater flag is down after roughly 0.07
  // s.
  f.run.StepSeconds(0.1);
  // Keeps the busy gate from refusing the second press.
  f.p->doingNormal = false;
  f.p->YinYang();
  EXPECT_EQ(Count(f.hub->calls, "TutorialActionDone(15)"), 1);
}

}  // namespace
