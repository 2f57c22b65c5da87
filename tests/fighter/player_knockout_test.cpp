// The knock-out and the revive on the real fight scene: one end screen per knock-out, nothing
// landing or charging while the fighter is down, and the revive's timeline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/save_keys.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_health.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_shake.h"
#include "tests/fighter/damage_fixture.h"

namespace {

int EndScreens(const DamageFixture& f) { return DamageFixture::Count(f.hub->calls, "QueEndScreen"); }

// Knocks the fighter out with a light hit from one health point.
double KnockOut(DamageFixture& f) {
  // With one point left, a light hit is enough. The time is read before the hit, so the limits in
  // the tests count from the blow itself.
  f.p->playerHealth = 1;
  const double start = f.now();
  f.p->LightKOmethod();
  return start;
}

void ReleaseKey(DamageFixture& f, engine::Key key) {
  // Down and up are queued in separate frames, so the step sees a key that was held and then let
  // go.
  f.world.input().QueueKeyDown(key);
  f.run.StepFrame();
  f.world.input().QueueKeyUp(key);
  f.run.StepFrame();
}

TEST(KnockOutTest, FallsShakesAndAsksForTheEndScreenOnceAfterTheCelebration) {
  DamageFixture f;
  Player& p = *f.p;
  ASSERT_TRUE(p.controlsBool);
  auto* shake = CameraShake::GetInstance();
  ASSERT_NE(shake, nullptr);
  p.playerHealth = 2;
  const double start = f.now();
  p.KOmethod1();
  EXPECT_TRUE(p.KnockOutBool);
  EXPECT_TRUE(f.body->GetBool("KO"));
  EXPECT_FALSE(p.controlsBool);
  EXPECT_FALSE(p.ableToParry || p.ableToJump);
  // Read after the blow, so a shake made by the hit itself is not taken for the one that comes
  // half a second later.
  const std::size_t shakeMark = shake->calls.size();
  f.RunTo(start, 0.48);
  EXPECT_EQ(DamageFixture::Count(shake->calls, "Shake(0.35,0.5)", shakeMark), 0);
  f.RunTo(start, 0.52);
  EXPECT_EQ(DamageFixture::Count(shake->calls, "Shake(0.35,0.5)", shakeMark), 1);
  // The bag's celebration starts 2 s in; it ends 4 s later, at 6 s.
  f.RunTo(start, 2.0);
  f.bag->Celebrate();
  f.RunTo(start, 5.95);
  EXPECT_EQ(EndScreens(f), 0) << "not before the celebration is over";
  f.RunTo(start, 6.05);
  EXPECT_EQ(EndScreens(f), 1);
  // Five more seconds would show a second request, for example from a wait that was not stopped
  // after the first.
  f.run.StepSeconds(5);
  EXPECT_EQ(EndScreens(f), 1);
}

TEST(KnockOutTest, AFinishedCelebrationStillWaitsFiveSeconds) {
  DamageFixture f;
  // With the celebration already over, the flag no longer holds anything back. What remains is the
  // 5 s minimum, checked 0.05 s to either side.
  f.p->doneCelebrating = true;
  const double start = KnockOut(f);
  f.RunTo(start, 4.95);
  EXPECT_EQ(EndScreens(f), 0);
  f.RunTo(start, 5.05);
  EXPECT_EQ(EndScreens(f), 1);
}

TEST(KnockOutTest, NothingLandsOnAKnockedOutFighter) {
  DamageFixture f;
  Player& p = *f.p;
  p.doneCelebrating = true;
  const double start = KnockOut(f);
  // Read after the knock-out, which may itself have counted as a lost life. The later blows must
  // not add to it.
  const int lives = f.hub->lifesLost;
  const std::size_t bagMark = f.bag->calls.size();
  f.RunTo(start, 2.5);
  // Needed for the test to mean anything: with the boxes still down, the blows could be refused
  // for that reason and not because of the knock-out.
  ASSERT_TRUE(f.HurtBoxesUp()) << "the knock-out hit's own boxes are back at 1.4 s";
  const std::size_t audioMark = f.audio->calls.size();
  p.KOmethod1();
  p.LightKOmethod();
  p.NoKOmethod();
  p.StartRoutine(p.KOmethod());
  p.Grabbed();
  EXPECT_EQ(p.playerHealth, 0);
  EXPECT_EQ(f.hub->lifesLost, lives);
  EXPECT_FALSE(p.grabbed);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "PlayerHurt(2)", bagMark) +
                DamageFixture::Count(f.bag->calls, "PlayerHurt(1)", bagMark),
            0);
  // The total number of audio calls is compared, so an extra sound fails as well as a missing one.
  EXPECT_EQ(f.audio->calls.size() - audioMark, 3u) << "each strike still sounds";
  // Well past 5 s from a second knock-out at 2.5 s, so a blow that wrongly started another wait
  // would have brought a second end screen by now.
  f.RunTo(start, 12);
  EXPECT_EQ(EndScreens(f), 1);
}

// A finger held on the low zone through a knock-out, at the normal and the be-water rate.
void HoldLowThroughAKnockOut(DamageFixture& f, bool beWater) {
  Player& p = *f.p;
  if (beWater) {
    p.beWater = true;
    p.speedToChargeHeavy = 4;
  }
  const double start = KnockOut(f);
  // 4 s is enough to fill two balls even at the normal rate, about 2 s with the first wait. It
  // also ends before the end screen is due at 5 s.
  while (f.now() - start < 4.0) {
    p.chargingHeavy = true;  // what the touch zones write every frame a finger is held
    f.run.StepFrame();
  }
  p.HeavyBtnReleased();
  f.run.StepSeconds(0.5);
}

TEST(KnockOutTest, AHeldZoneThrowsNothingWhileDownAlsoAfterARevive) {
  for (bool beWater : {false, true}) {
    DamageFixture f;
    Player& p = *f.p;
    // Lets the end screen wait finish on time, though the first round is revived before 5 s are
    // over.
    p.doneCelebrating = true;
    HoldLowThroughAKnockOut(f, beWater);
    EXPECT_EQ(DamageFixture::Count(p.calls, "SweepCor"), 0);
    EXPECT_EQ(DamageFixture::Count(p.calls, "DoInstantDP2"), 0);
    EXPECT_FLOAT_EQ(f.Ball("ChargeBall").fillAmount(), 0);

    p.Revive();
    // The revive takes 3.2 s until the hurt boxes are back, so 3.5 s lets it finish before the
    // second knock-out.
    f.run.StepSeconds(3.5);
    // An ASSERT, because the second round would prove nothing if the fighter were still down from
    // the first.
    ASSERT_FALSE(p.KnockOutBool);
    ASSERT_FALSE(p.gameOverBool) << "the end state never comes back after a revive";
    HoldLowThroughAKnockOut(f, beWater);
    EXPECT_EQ(DamageFixture::Count(p.calls, "SweepCor"), 0);
    EXPECT_EQ(DamageFixture::Count(p.calls, "DoInstantDP2"), 0);
  }
}

TEST(KnockOutTest, AKnockOutInTheTutorialSaysSoAndRunsAsEverywhere) {
  DamageFixture f;
  f.p->tutorialOn = true;
  f.p->playerHealth = 2;
  engine::Log::Clear();
  f.p->KOmethod1();
  EXPECT_TRUE(f.p->KnockOutBool);
  // Exactly one line, so the message belongs to the knock-out and is not repeated by later steps.
  EXPECT_EQ(engine::Log::Count("knock-out in the tutorial"), 1u);
}

TEST(ReviveTest, DoesNothingOutsideAKnockOut) {
  DamageFixture f;
  f.p->Revive();
  f.run.StepSeconds(2);
  EXPECT_EQ(DamageFixture::Count(f.hub->calls, "Respawned"), 0);
  // A completed revive would leave 2 points, so an unchanged 6 shows that the health was not
  // touched.
  EXPECT_EQ(f.p->playerHealth, 6);
}

TEST(ReviveTest, BringsTheFighterBackWithOneHeartOnItsTimeline) {
  DamageFixture f;
  Player& p = *f.p;
  const double ko = KnockOut(f);
  f.RunTo(ko, 2.5);
  // Both fight-over flags are raised by hand, so the revive has to clear them on the fighter and
  // on the bag.
  p.gameOverBool = true;
  f.bag->gameOverBool = true;
  const std::size_t bagMark = f.bag->calls.size();
  const std::size_t mark = p.calls.size();
  const double start = f.now();
  p.Revive();
  // The steps are due at 1.4 s, 1.5 s and 1.8 s after the revive starts, and the hurt boxes at 3.2
  // s. Most are checked 0.02 s to either side, a little more than one frame, so a step moved by a
  // few frames fails.
  f.RunTo(start, 1.38);
  EXPECT_TRUE(p.KnockOutBool);
  EXPECT_EQ(DamageFixture::Count(f.hub->calls, "Respawned"), 0);
  f.RunTo(start, 1.42);
  EXPECT_EQ(DamageFixture::Count(f.hub->calls, "Respawned"), 1);
  EXPECT_FALSE(p.KnockOutBool);
  EXPECT_FALSE(f.body->GetBool("KO"));
  EXPECT_FALSE(f.body->GetBool("revive"));
  f.RunTo(start, 1.52);
  EXPECT_TRUE(f.body->GetBool("revive"));
  // The get-up animation is running, but control must wait for the end of it, at 1.8 s.
  EXPECT_FALSE(p.controlsBool);
  f.RunTo(start, 1.82);
  EXPECT_FALSE(f.body->GetBool("revive"));
  // Two points are one full heart, which the heart and underlay checks below confirm.
  EXPECT_EQ(p.playerHealth, 2);
  EXPECT_TRUE(f.hearts->life1A->activeSelf());
  EXPECT_FALSE(f.hearts->life2A->activeSelf());
  EXPECT_FALSE(f.hearts->life3A->activeSelf());
  EXPECT_EQ(f.hearts->life1A->GetComponent<engine::Image>()->sprite->name, "heart_full");
  EXPECT_EQ(f.hearts->underlayingString->sprite->name, "health_underlay_2");
  EXPECT_TRUE(p.controlsBool);
  EXPECT_FALSE(p.gameOverBool || f.bag->gameOverBool);
  EXPECT_FALSE(p.hurtBool || p.hurtKO);
  EXPECT_FALSE(p.KnockOutRunning());
  // Copies the calls from the mark on, so that the TurnOn and stance counts leave out calls
  // recorded before the revive. The cast is there because iterator offsets are signed.
  const std::vector<std::string> calls(p.calls.begin() + static_cast<std::ptrdiff_t>(mark), p.calls.end());
  EXPECT_EQ(DamageFixture::Count(calls, "TurnOn(1)"), 1);
  EXPECT_EQ(DamageFixture::Count(calls, "NormalStance(1)"), 1);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "TurnCollidersOn", bagMark), 1);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "BackInAttackMode", bagMark), 1);
  EXPECT_FALSE(f.HurtBoxesUp());
  f.RunTo(start, 3.18);
  EXPECT_FALSE(f.HurtBoxesUp()) << "1.4 s of safety after standing";
  f.RunTo(start, 3.22);
  EXPECT_TRUE(f.HurtBoxesUp());
  // Takes one of the two points: the fighter can be hit again and is not knocked out by it.
  p.LightKOmethod();
  EXPECT_EQ(p.playerHealth, 1) << "blows land again";
}

TEST(ReviveTest, ARevivedKnockOutAsksForNoEndScreenAndTheNextOneAsksAtFiveSeconds) {
  DamageFixture f;
  Player& p = *f.p;
  KnockOut(f);
  // The revive comes 1 s into the first knock-out, so with the 3.5 s below the clock stands at 4.5
  // s, before that knock-out's 5 s are up.
  f.run.StepSeconds(1);
  p.Revive();
  f.run.StepSeconds(3.5);
  ASSERT_FALSE(p.KnockOutRunning());
  // The celebration of the first knock-out ends only now: the first wait must stay silent.
  p.doneCelebrating = true;
  // Runs to 6.5 s, past the moment when the first wait would have asked for its end screen.
  f.run.StepSeconds(2);
  EXPECT_EQ(EndScreens(f), 0);
  // The second knock-out counts from its own start. A wait left over from the first one would ask
  // too early or twice.
  const double second = KnockOut(f);
  f.RunTo(second, 4.95);
  EXPECT_EQ(EndScreens(f), 0);
  f.RunTo(second, 5.05);
  EXPECT_EQ(EndScreens(f), 1);
}

TEST(ReviveTest, TheDeveloperKeyRevivesInDeveloperBuildsOnlyAndNotAfterTheEnd) {
  {
    // Each block has its own fixture, which is gone before the next is built. The other two use
    // the default, where the developer key works.
    DamageFixture f({{}, /*developerBuild=*/false});
    KnockOut(f);
    ReleaseKey(f, engine::Key::Z);
    f.run.StepSeconds(2);
    EXPECT_TRUE(f.p->KnockOutBool) << "a player build ignores Z";
  }
  {
    DamageFixture f;
    KnockOut(f);
    // Raised after the knock-out and before the key, so the key falls into a step that the flag
    // stops.
    f.p->gameOverBool = true;
    ReleaseKey(f, engine::Key::Z);
    f.run.StepSeconds(2);
    EXPECT_TRUE(f.p->KnockOutBool) << "the fight-over flag stops the whole step";
  }
  {
    DamageFixture f;
    KnockOut(f);
    ReleaseKey(f, engine::Key::Z);
    // Past the 1.8 s at which the fighter stands, so both the cleared knock-out and the returned
    // controls can be checked.
    f.run.StepSeconds(2);
    EXPECT_FALSE(f.p->KnockOutBool);
    EXPECT_TRUE(f.p->controlsBool);
  }
}

}  // namespace
