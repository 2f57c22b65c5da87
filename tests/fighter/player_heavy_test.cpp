// The heavy charge and the two heavies on the real fight scene. The zones are driven as the touch
// zones drive them: the hold flags written every frame a finger rests, the release on lifting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"
#include "tests/fighter/damage_fixture.h"

namespace {

// The frame length that the holds and the tolerances below are worked out in.
constexpr double kFrame = 1.0 / 60;

struct Zones {
  bool low = false;
  bool high = false;
};

// Holds the zones for `seconds` from now (the touch zones' writes come before the fighter's step).
void Hold(DamageFixture& f, Zones zones, double seconds) {
  const double start = f.now();
  // Half a frame of margin absorbs rounding in the clock. A hold of 0.25 s is 15 frames; without
  // the margin, a sum a hair under 0.25 would add a sixteenth.
  while (f.now() - start < seconds - kFrame / 2) {
    // The flags are set before the step and are not cleared afterwards. Lifting the finger is a
    // separate call that each test makes itself.
    if (zones.low) f.p->chargingHeavy = true;
    if (zones.high) f.p->chargingHeavy2 = true;
    f.run.StepFrame();
  }
}

float Fill(const DamageFixture& f, const char* ball) { return f.Ball(ball).fillAmount(); }
float HolderAlpha(const DamageFixture& f) { return f.Ball("ChargeBallHolder").color.a; }
// Counts from the start of the test, since no mark is passed.
int Calls(const DamageFixture& f, const char* op) { return DamageFixture::Count(f.p->calls, op); }

TEST(HeavyChargeTest, AShortHoldShowsAndThrowsNothing) {
  DamageFixture f;
  // Below the 0.3 s a finger must rest before the ball starts to fill, so there is nothing to show
  // or to throw.
  Hold(f, {true, false}, 0.25);
  f.p->HeavyBtnReleased();
  f.run.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Fill(f, "ChargeBall"), 0);
  EXPECT_FLOAT_EQ(HolderAlpha(f), 0);
  EXPECT_EQ(Calls(f, "SweepCor"), 0);
}

TEST(HeavyChargeTest, AnAlmostFullBallDrainsAfterItsDelayAndTheHolderFades) {
  DamageFixture f;
  Hold(f, {true, false}, 0.4);
  EXPECT_FLOAT_EQ(HolderAlpha(f), 1);
  // Written directly to get as near to full as possible without being full. The 0.4 s hold alone
  // gives about 0.1 s of filling, roughly 0.12.
  f.Ball("ChargeBall").SetFillAmount(0.99f);
  const double start = f.now();
  f.p->HeavyBtnReleased();
  f.RunTo(start, 0.07);
  EXPECT_FLOAT_EQ(Fill(f, "ChargeBall"), 0.99f) << "no drain before 0.08 s";
  f.RunTo(start, 0.58);
  // The drain starts at 0.08 s and runs at 1.2 per second, so by 0.58 s it has taken 0.6 and left
  // 0.39. The tolerance is two frames of draining, 0.04.
  EXPECT_NEAR(Fill(f, "ChargeBall"), 0.99 - 1.2 * 0.5, 1.2 * 2 * kFrame);
  EXPECT_EQ(Calls(f, "SweepCor"), 0);
  f.RunTo(start, 0.6);
  EXPECT_FLOAT_EQ(HolderAlpha(f), 0) << "the holder fades out in half a second";
  // Emptying 0.99 at 1.2 per second takes 0.825 s, so with the delay the ball is empty at about
  // 0.91 s.
  f.RunTo(start, 1.0);
  EXPECT_FLOAT_EQ(Fill(f, "ChargeBall"), 0);
  EXPECT_TRUE(f.p->ableToCharge) << "an early release locks nothing";
}

TEST(HeavyChargeTest, ReleasingAFullBallThrowsTheSweepAndLocksCharging) {
  DamageFixture f;
  Player& p = *f.p;
  // After the 0.3 s wait, a rate of 1.2 per second fills the ball in 0.833 s, rounded up here to
  // 0.84.
  Hold(f, {true, false}, 0.3 + 0.84);
  ASSERT_FLOAT_EQ(Fill(f, "ChargeBall"), 1);
  // Given a value by hand, so that the check for 0 after the release proves it was emptied.
  f.Ball("ChargeBall3").SetFillAmount(0.5f);
  const std::size_t bagMark = f.bag->calls.size();
  const std::size_t audioMark = f.audio->calls.size();
  const double start = f.now();
  p.HeavyBtnReleased();
  EXPECT_EQ(Calls(f, "SweepCor"), 1);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "PlayerDoingAtkType(8)", bagMark), 1);
  EXPECT_EQ(DamageFixture::Count(f.audio->calls, "PlaySwingArmSound", audioMark), 1);
  EXPECT_FLOAT_EQ(Fill(f, "ChargeBall3"), 0);
  EXPECT_FALSE(p.ableToCharge);
  f.RunTo(start, 0.38);
  EXPECT_FLOAT_EQ(Fill(f, "ChargeBall"), 1) << "the completion holds the ball";
  f.RunTo(start, 0.42);
  EXPECT_FLOAT_EQ(Fill(f, "ChargeBall"), 0);
  // The length is worked out from the current time, so the hold ends at 1.38 s after the release,
  // just before the lock opens at about 1.4 s. The finger writes its flag on all those frames, and
  // still the timer must not move.
  Hold(f, {true, false}, 1.38 - (f.now() - start));
  EXPECT_FALSE(p.ableToCharge);
  EXPECT_FLOAT_EQ(p.heavyTimer, 0) << "no charging during the lock";
  f.RunTo(start, 1.42);
  EXPECT_TRUE(p.ableToCharge);
  EXPECT_FLOAT_EQ(p.speedToChargeHeavy, 1.2f);
  EXPECT_EQ(Calls(f, "SweepCor"), 1) << "the lock kept a rethrow out";
}

TEST(HeavyChargeTest, AFullThirdBallFiresTheInstantUppercutOnly) {
  // Run once with the finger left on and once with a release right after the third ball fills. The
  // release must not add a spin kick to the uppercut that the full ball already fired.
  for (bool releaseNextFrame : {false, true}) {
    DamageFixture f;
    Player& p = *f.p;
    // The 0.3 s wait, then 0.84 s for the second ball and 0.84 s for the third, which fills after
    // it.
    Hold(f, {false, true}, 0.3 + 0.84 + 0.84);
    if (releaseNextFrame) p.HeavyBtnReleased2();
    f.run.StepSeconds(1);
    EXPECT_EQ(Calls(f, "DoInstantDP2"), 1);
    EXPECT_EQ(Calls(f, "SpinKickCor"), 0);
    EXPECT_FLOAT_EQ(Fill(f, "ChargeBall2"), 0);
    EXPECT_FLOAT_EQ(Fill(f, "ChargeBall3"), 0);
  }
}

TEST(HeavyChargeTest, AFullThirdBallWaitsForTheRunningUppercut) {
  DamageFixture f;
  Player& p = *f.p;
  // The uppercut holds its flag for as long as it runs.
  for (int frame = 0; frame < 150; ++frame) {
    // 150 frames are 2.5 s, more than the 1.98 s that two balls need, so the third is full well
    // before the loop ends. The flag is written again on each frame to stand for a running
    // uppercut.
    p.doingDP = true;
    p.chargingHeavy = true;
    f.run.StepFrame();
  }
  EXPECT_GE(Fill(f, "ChargeBall3"), 1);
  EXPECT_EQ(Calls(f, "DoInstantDP2"), 0);
  p.doingDP = false;
  // Two more frames are enough: the full ball was kept and fires once the flag is down, without
  // filling again.
  Hold(f, {true, false}, 2 * kFrame);
  EXPECT_EQ(Calls(f, "DoInstantDP2"), 1);
}

TEST(HeavyChargeTest, BeWaterFillsFasterAndKeepsItsRateAfterTheLock) {
  DamageFixture f;
  Player& p = *f.p;
  p.beWater = true;
  p.speedToChargeHeavy = 4;
  // At 4 per second the ball takes 0.25 s after the 0.3 s wait. It is not yet full at 0.5 s and is
  // full at 0.57 s, so the two holds enclose the expected 0.55 s.
  Hold(f, {true, false}, 0.5);
  EXPECT_LT(Fill(f, "ChargeBall"), 1);
  Hold(f, {true, false}, 0.07);
  EXPECT_FLOAT_EQ(Fill(f, "ChargeBall"), 1) << "full at 0.3 + 0.25 s";
  p.HeavyBtnReleased();
  // Longer than the 1.4 s lock. Its end must leave the rate at 4, where the normal case above ends
  // at 1.2.
  f.run.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(p.speedToChargeHeavy, 4);
}

TEST(HeavyChargeTest, TheTutorialThrowsAsSoonAsTheBallIsFull) {
  DamageFixture f;
  Player& p = *f.p;
  p.tutorialOn = true;
  // No release follows: in the tutorial the full ball throws by itself. The hub message is checked
  // with "at least", as it may come more than once.
  Hold(f, {true, false}, 0.3 + 0.85);
  EXPECT_EQ(Calls(f, "SweepCor"), 1);
  EXPECT_GE(DamageFixture::Count(f.hub->calls, "TutorialActionDone(7)"), 1);
  // Lets the lock after the sweep run out, since the second hold could not charge during it.
  f.run.StepSeconds(1.5);
  Hold(f, {false, true}, 0.3 + 0.85);
  EXPECT_EQ(Calls(f, "SpinKickCor"), 1);
  EXPECT_GE(DamageFixture::Count(f.hub->calls, "TutorialActionDone(6)"), 1);
}

TEST(HeavyChargeTest, SlidingFromAFullLowZoneIntoTheHighOneThrowsTheSweep) {
  DamageFixture f;
  Player& p = *f.p;
  Hold(f, {true, false}, 1.2);
  // What the zones do with a finger now in the high zone only.
  p.chargingHeavy = false;
  p.chargingHeavy2 = true;
  p.HeavyBtnReleased();
  EXPECT_EQ(Calls(f, "SweepCor"), 1);
  EXPECT_EQ(Calls(f, "SpinKickCor"), 0);
}

TEST(HeavyChargeTest, NothingChargesOnceTheFightIsOver) {
  DamageFixture f;
  f.p->gameOverBool = true;
  // Both zones are held for longer than the 1.14 s one ball needs, so an unguarded charge would
  // show.
  Hold(f, {true, true}, 1.5);
  EXPECT_FLOAT_EQ(Fill(f, "ChargeBall"), 0);
  EXPECT_FLOAT_EQ(Fill(f, "ChargeBall2"), 0);
  EXPECT_FLOAT_EQ(f.p->heavyTimer, 0);
}

TEST(HeavyChargeTest, TheUnboundFadeInAndDelayedReleaseKeepTheirTimes) {
  DamageFixture f;
  Player& p = *f.p;
  p.gameOverBool = true;  // keeps the fighter's own step off the holder and the hold
  const double start = f.now();
  p.StartRoutine(p.FadeIn());
  p.chargingHeavy = true;
  p.StartRoutine(p.ReleaseHeavyBtn());
  f.RunTo(start, 0.38);
  EXPECT_TRUE(p.chargingHeavy);
  f.RunTo(start, 0.42);
  EXPECT_FALSE(p.chargingHeavy);
  f.RunTo(start, 2.0);
  // Half visible at 2 s and fully visible at 4 s, a steady rise of 0.25 per second.
  EXPECT_NEAR(HolderAlpha(f), 0.5, 0.01);
  f.RunTo(start, 4.1);
  EXPECT_FLOAT_EQ(HolderAlpha(f), 1);
}

// The heavies themselves, started as the releases start them.
TEST(HeavyAttackTest, EachHeavyTakesItsPermissionsAndGivesTheLightsBackAtItsEnd) {
  DamageFixture f;
  Player& p = *f.p;
  // Set by hand because the two heavies treat these flags differently: the sweep must leave both
  // up, and the spin kick further down must clear both.
  p.ableToDuck = true;
  p.doingHP = true;
  p.StartRoutine(p.SweepCor());
  // Checked with no frame in between, so the routine has to take its flags in its first step, when
  // it is started. A delay there would let another move start beside it.
  EXPECT_TRUE(p.doing4K && p.doingNormal);
  EXPECT_FALSE(p.ableToLP || p.ableToLK || p.ableToParry || p.ableToRoll || p.idling);
  EXPECT_TRUE(p.ableToDuck) << "the sweep leaves the duck";
  EXPECT_TRUE(p.doingHP) << "and the hard punch flag";
  EXPECT_TRUE(f.body->GetBool("Sweep"));
  f.run.StepSeconds(0.8);
  EXPECT_FALSE(p.doing4K || p.doingNormal);
  EXPECT_FALSE(f.body->GetBool("Sweep"));
  EXPECT_TRUE(p.ableToLP && p.ableToLK && p.ableToJump && p.ableToParry && p.idling);
  // The end gives back the lights and the movement but none of the stronger attacks.
  EXPECT_FALSE(p.ableToMP || p.ableToHP || p.ableTo4P || p.ableToMK || p.ableToHK || p.ableTo4K);

  p.ableToDuck = true;
  p.doingHP = true;
  p.StartRoutine(p.SpinKickCor());
  EXPECT_FALSE(p.ableToDuck);
  EXPECT_FALSE(p.doingHP);
  EXPECT_TRUE(f.body->GetBool("4P"));
  f.run.StepSeconds(0.9);
  EXPECT_FALSE(p.doing4P || p.doingNormal);
  EXPECT_FALSE(f.body->GetBool("4P"));
  EXPECT_TRUE(p.ableToLP && p.ableToLK && p.ableToJump && p.ableToDuck && p.idling);
  EXPECT_FALSE(p.ableToMP || p.ableToHP || p.ableTo4P || p.ableToMK || p.ableToHK || p.ableTo4K);
}

TEST(HeavyAttackTest, EachInterruptionStopsAHeavyWithoutItsEnd) {
  // Pointers to members let one loop raise each flag in turn. Two heavies with five interruptions
  // make ten runs, each with its own fixture.
  bool Player::*const cuts[] = {&Player::hurtBool, &Player::doingSpecial, &Player::doingSuper,
                                &Player::activatedWater, &Player::doingDP};
  for (bool spin : {false, true}) {
    for (bool Player::*cut : cuts) {
      DamageFixture f;
      Player& p = *f.p;
      p.StartRoutine(spin ? p.SpinKickCor() : p.SweepCor());
      // 0.15 s is inside both heavies, so the interruption meets a running move.
      f.run.StepSeconds(0.15);
      p.*cut = true;
      f.run.StepFrames(2);
      EXPECT_FALSE(spin ? p.doing4P : p.doing4K);
      EXPECT_FALSE(p.doingNormal);
      EXPECT_FALSE(f.body->GetBool(spin ? "4P" : "Sweep"));
      // The permissions taken at the start stay away, because giving them back here would let the
      // fighter attack in the middle of whatever interrupted the heavy.
      EXPECT_FALSE(p.ableToParry) << "the end step did not run";
      EXPECT_FALSE(p.ableToLP);
    }
  }
}

}  // namespace
