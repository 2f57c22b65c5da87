/*
 * Plays scripted taps, swipes and holds through the headless runner and checks what the fighter's
 * call record and flags show afterwards. A typical test builds a TouchFixture, calls StartFight,
 * takes the size of the call list as a mark, acts, and compares CallsSince(mark) with the expected
 * names. HoldTest steps frame by frame to look at the state while a finger is still down. The last
 * tests use a zone component laid out in pixels, and a tap with no fighter set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_touches.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "fighter/touch_examples.h"
#include "fighter/touch_examples2.h"
#include "fighter/touch_exams.h"
#include "tests/fighter/fighter_fixture.h"
#include "tests/fighter/touch_fixture.h"

namespace {

using Calls = std::vector<std::string>;
using Dir = touchExamples::SwipeDir;
namespace sp = screen_point;

int Count(const Calls& calls, const std::string& name) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

// The hold zones answer every finger-set with charge releases; the tests of the other zones skip them.
Calls Moves(const Calls& calls) {
  Calls out;
  for (const std::string& c : calls) {
    if (c != "HeavyBtnReleased" && c != "HeavyBtnReleased2") out.push_back(c);
  }
  return out;
}

// Several pairs sit on or right beside a diagonal: {29, 30} is Up because 30 is more than 29,
// while {30, 30} ties and gives None. {51, -50} is Right by a single unit, and {0, 0} is a tie as
// well.
TEST(SwipeDirectionTest, StrictComparisonsLeaveTheDiagonalsWithoutDirection) {
  struct Case {
    engine::Vec2 delta;
    Dir dir;
  };
  const std::vector<Case> cases = {{{29, 30}, Dir::Up},    {{30, 30}, Dir::None},   {{-30, -30}, Dir::None},
                                   {{0, -51}, Dir::Down},  {{-51, 10}, Dir::Left},  {{51, -50}, Dir::Right},
                                   {{0, 0}, Dir::None}};
  for (const Case& c : cases) {
    EXPECT_EQ(touchExamples::SwipeDirection(c.delta), c.dir) << c.delta.x << "," << c.delta.y;
  }
}

// The first swipe ends at x 300, inside the movement zone, and gives KipUp although it began
// outside. The second begins inside and ends at x 950, outside the zone, so no move is recorded
// and swipedRight stays false.
TEST(TouchZonesTest, ASwipeIsTestedWhereItLeavesTheScreen) {
  TouchFixture t;
  t.StartFight();
  std::size_t mark = t.player->calls.size();
  engine::SwipeAcross(t.runner, {900, 700}, {300, 700});
  EXPECT_EQ(Moves(t.CallsSince(mark)), Calls{"KipUp"});
  t.runner.StepSeconds(1);
  mark = t.player->calls.size();
  engine::SwipeAcross(t.runner, {300, 700}, {950, 700});
  EXPECT_EQ(Moves(t.CallsSince(mark)), Calls{});
  EXPECT_FALSE(t.player->swipedRight);
}

// StartFight is not used here because it would switch the movement collider on. The same downward
// swipe of 400 pixels is made twice, with nothing but the collider changed in between.
TEST(TouchZonesTest, TheMovementZoneIsDeadUntilItIsSwitchedOn) {
  TouchFixture t;
  t.player->TurnOn(1);
  t.runner.StepFrame();
  ASSERT_FALSE(t.zones->movementCollider->enabled());
  engine::SwipeAcross(t.runner, {250, 1000}, {250, 600});
  EXPECT_FALSE(t.player->swipedDown);
  // What UIManager.TurnMovementColliderON does at the end of the intro.
  t.zones->movementCollider->SetEnabled(true);
  engine::SwipeAcross(t.runner, {250, 1000}, {250, 600});
  EXPECT_TRUE(t.player->swipedDown);
}

// The end point {200, 1200} lies in the movement zone and the nunchaku-exit zone at once, so one
// gesture gives two calls. Whole lists are compared, so KipUp has to come first.
TEST(TouchZonesTest, ALeftSwipeOverTheNunchakuExitAlsoLeavesTheStance) {
  TouchFixture t;
  t.StartFight();
  const std::size_t mark = t.player->calls.size();
  engine::SwipeAcross(t.runner, {500, 1200}, {200, 1200});
  EXPECT_EQ(Moves(t.CallsSince(mark)), (Calls{"KipUp", "DeactivateNunchaku"}));
}

TEST(TouchZonesTest, APointInBothPunchZonesPunchesTwice) {
  TouchFixture t;
  t.StartFight();
  t.player->recordingDemon = true;
  // Widened over the main punch zone, so one tap lies in both.
  t.taps->topCollider2->size.x = 20;
  engine::TapAt(t.runner, sp::kPunch);
  // While recordingDemon is on, the input is collected in this number, and 77 is what two punches
  // from one tap leave there.
  EXPECT_EQ(t.player->demonInputArrayNr, 77);
}

TEST(TouchZonesTest, TheStunSwitchBlocksPunchAndKickButNotTheParry) {
  TouchFixture t;
  t.StartFight();
  t.taps->CheckActive(true);
  std::size_t mark = t.player->calls.size();
  engine::TapAt(t.runner, sp::kPunch);
  engine::TapAt(t.runner, sp::kKick);
  engine::TapAt(t.runner, sp::kParryLeft);
  // The three taps share one list, so this also proves that the punch and the kick added nothing
  // to it.
  EXPECT_EQ(Moves(t.CallsSince(mark)), Calls{"ParryLCoroutine"});
  EXPECT_TRUE(engine::Log::Contains("StunCOll ON"));
  t.taps->CheckActive(false);
  t.player->doingParry = false;  // the parry clip's end event, which gives the kick back
  t.runner.StepSeconds(0.15);
  mark = t.player->calls.size();
  engine::TapAt(t.runner, sp::kKick);
  EXPECT_EQ(Moves(t.CallsSince(mark)), Calls{"LightKickCor"});
}

TEST(TouchZonesTest, DisabledAndInactiveBoxesNeverMatch) {
  TouchFixture t;
  t.StartFight();
  std::size_t mark = t.player->calls.size();
  engine::TapAt(t.runner, sp::kParryRight);
  EXPECT_EQ(Moves(t.CallsSince(mark)), Calls{"ParryCoroutine"});
  // Hides the object that carries the box and leaves the collider's own switch as it was, so the
  // tap below has to be refused because of the object.
  t.taps->parryLowCollider->gameObject().SetActive(false);
  mark = t.player->calls.size();
  engine::TapAt(t.runner, sp::kParryLow);
  EXPECT_EQ(Moves(t.CallsSince(mark)), Calls{});
}

TEST(TouchZonesTest, TheFinisherZoneAnswersOnlyWhileItsBoxIsOn) {
  TouchFixture t;
  t.StartFight();
  auto* slider = t.zones->activeBusass->GetComponent<ActiveBusass>();
  engine::TapAt(t.runner, sp::kPunch);
  EXPECT_FALSE(engine::Log::Contains("PRESS ON TIM ATK COLL"));
  EXPECT_TRUE(slider->calls.empty());
  // The collider alone is not enough: its object is hidden while the slider rests.
  t.zones->timedAttackCollider->SetEnabled(true);
  engine::TapAt(t.runner, sp::kPunch);
  EXPECT_TRUE(slider->calls.empty());
  slider->TurnColliderOn(true);
  // Taken after TurnColliderOn, so that a call recorded by the switch itself is not mistaken for a
  // press.
  const std::size_t mark = slider->calls.size();
  engine::TapAt(t.runner, sp::kPunch);
  EXPECT_TRUE(engine::Log::Contains("PRESS ON TIM ATK COLL"));
  EXPECT_EQ(Calls(slider->calls.begin() + static_cast<std::ptrdiff_t>(mark), slider->calls.end()), Calls{"GetPress"});
}

// StartFight is left out because it calls SkipReset, which would end the skip zone's work before
// the first tap. The flag is cleared by hand between the taps, so a second skip would show.
TEST(TouchZonesTest, TheSkipZoneSkipsUntilItIsReset) {
  TouchFixture t;
  engine::TapAt(t.runner, sp::kNoZone);
  EXPECT_TRUE(t.player->skipIntro);
  t.player->skipIntro = false;
  t.player->SkipReset();
  engine::TapAt(t.runner, sp::kNoZone);
  EXPECT_FALSE(t.player->skipIntro);
}

TEST(TouchZonesTest, ADisabledComponentHearsNothingAndComesBackAsItWas) {
  TouchFixture t;
  t.StartFight();
  t.zones->SetEnabled(false);
  t.taps->SetEnabled(false);
  std::size_t mark = t.player->calls.size();
  engine::SwipeAcross(t.runner, {900, 700}, {300, 700});
  engine::TapAt(t.runner, sp::kKick);
  // Compared without Moves: with both components off, not even a charge release may be recorded.
  EXPECT_EQ(t.CallsSince(mark), Calls{});
  t.zones->SetEnabled(true);
  t.taps->SetEnabled(true);
  EXPECT_TRUE(t.zones->movementCollider->enabled());
  mark = t.player->calls.size();
  engine::SwipeAcross(t.runner, {900, 700}, {300, 700});
  engine::TapAt(t.runner, sp::kKick);
  // The kip-up takes the light kick away for as long as it runs.
  EXPECT_EQ(Moves(t.CallsSince(mark)), (Calls{"KipUp"}));
}

// The fixture member is built before the constructor body runs, although it is declared below it,
// so StartFight can be called there. Blocking reads the animator's bool instead of the call
// record, because a block is a state that lasts as long as the hold.
class HoldTest : public ::testing::Test {
 protected:
  HoldTest() { t.StartFight(); }
  bool Blocking() const { return t.player->playerAnimator->GetBool("NunchakuBlock"); }
  TouchFixture t;
};

TEST_F(HoldTest, OneFingerOnTheLowZoneChargesAndReleasesTheHighCharge) {
  engine::ScriptedTouches touches(t.world);
  touches.Hold(sp::kLowHeavy, 30);
  const std::size_t mark = t.player->calls.size();
  for (int i = 0; i < 20; ++i) {
    touches.Step(t.runner);
    ASSERT_TRUE(t.player->chargingHeavy) << "frame " << i;
    ASSERT_FALSE(t.player->chargingHeavy2);
  }
  // The finger is still down after 20 of its 30 frames. It answers each step with one release of
  // the other charge, hence exactly 20.
  EXPECT_EQ(Count(t.CallsSince(mark), "HeavyBtnReleased2"), 20);
  touches.Run(t.runner);
  EXPECT_FALSE(t.player->chargingHeavy);
  // The finger's up, then the fighter's own step seeing the charge stop.
  EXPECT_EQ(Count(t.CallsSince(mark), "HeavyBtnReleased"), 2);
}

// One finger holds for 90 frames, and at frame 60 a second one taps the left parry zone for a
// single frame. Lifting the second finger must not end the first one's charge, so the flag is
// checked on all 90 frames and the release count must still be 0 before Run lifts the holding
// finger.
TEST_F(HoldTest, AParryTapDuringALowHoldKeepsTheCharge) {
  engine::ScriptedTouches touches(t.world);
  touches.Hold(sp::kLowHeavy, 90).At(60).Tap(sp::kParryLeft, 1);
  const std::size_t mark = t.player->calls.size();
  for (int frame = 0; frame < 90; ++frame) {
    touches.Step(t.runner);
    ASSERT_TRUE(t.player->chargingHeavy) << "frame " << frame;
  }
  EXPECT_EQ(Count(t.CallsSince(mark), "ParryLCoroutine"), 1);
  EXPECT_EQ(Count(t.CallsSince(mark), "HeavyBtnReleased"), 0);
  touches.Run(t.runner);
  EXPECT_FALSE(t.player->chargingHeavy);
}

// kPunch is also the point of the high heavy zone, so the second finger meets a charge zone as
// well as a punch zone. The block is checked on each of the 40 frames, since a drop of one frame
// would already be a failure.
TEST_F(HoldTest, ATapElsewhereDuringABlockHoldKeepsTheBlock) {
  engine::ScriptedTouches touches(t.world);
  touches.Hold(sp::kParryLow, 40).At(20).Tap(sp::kPunch, 1);
  for (int frame = 0; frame < 40; ++frame) {
    touches.Step(t.runner);
    ASSERT_TRUE(Blocking()) << "frame " << frame;
  }
  touches.Run(t.runner);
  EXPECT_FALSE(Blocking());
}

TEST_F(HoldTest, ASystemCancelDuringAHoldReleasesIt) {
  engine::ScriptedTouches touches(t.world);
  touches.HoldThenCancel(sp::kLowHeavy, 30);
  const std::size_t mark = t.player->calls.size();
  // Stops short of the 30 held frames, so the check below sees the charge while the finger is
  // down; Run then plays the rest, with the cancel at its end.
  for (int frame = 0; frame < 25; ++frame) touches.Step(t.runner);
  ASSERT_TRUE(t.player->chargingHeavy);
  touches.Run(t.runner);
  t.runner.StepFrames(3);
  EXPECT_FALSE(t.player->chargingHeavy);
  // The cancel's up, then the fighter's own step seeing the charge stop.
  EXPECT_EQ(Count(t.CallsSince(mark), "HeavyBtnReleased"), 2);
}

// The finger goes from y 528 to y 1152 in 60 frames, about 10 pixels a frame on an even slide.
// After 58 frames it is still down and roughly 20 pixels short of the end, inside the high zone.
// The release is counted as at least 1 because the hold zones answer repeatedly while the finger
// moves on.
TEST_F(HoldTest, SlidingIntoTheOtherHeavyZoneReleasesTheFirst) {
  engine::ScriptedTouches touches(t.world);
  touches.Swipe(sp::kLowHeavy, sp::kHighHeavy, 60);
  const std::size_t mark = t.player->calls.size();
  for (int frame = 0; frame < 58; ++frame) touches.Step(t.runner);
  EXPECT_FALSE(t.player->chargingHeavy);
  EXPECT_TRUE(t.player->chargingHeavy2);
  EXPECT_GE(Count(t.CallsSince(mark), "HeavyBtnReleased"), 1);
  touches.Run(t.runner);
}

}  // namespace

namespace {

// Without a camera, fingers meet the world at their screen position, so these zones are in pixels.
class TouchExamsTest : public ::testing::Test {
 protected:
  TouchExamsTest() {
    FighterSceneOptions options;
    options.sceneIndex = 4;
    options.withBag = false;
    options.extra = [this](engine::Scene& scene) {
      engine::Object& root = scene.CreateObject("TouchExams");
      exams = &root.AddComponent<TouchExams>();
      auto zone = [&](const char* name, engine::Vec2 centre, engine::Vec2 size) {
        auto& box = scene.CreateObject(name, &root.transform()).AddComponent<engine::BoxCollider2D>();
        box.offset = centre;
        box.size = size;
        return engine::Ref<engine::BoxCollider2D>(box);
      };
      // The objects get no position of their own, so the offsets alone place the boxes. The skip
      // zone covers the whole 1080 x 1920 screen, the movement zone x 0 to 540 and the top zone x
      // 540 to 1080.
      exams->anyKeySkipIntroCollider = zone("skip", {540, 960}, {1080, 1920});
      exams->movementCollider = zone("move", {270, 960}, {540, 1920});
      exams->topCollider = zone("top", {810, 960}, {540, 1920});
    };
    f = std::make_unique<FighterFixture>(options);
  }
  std::unique_ptr<FighterFixture> f;
  TouchExams* exams = nullptr;
};

TEST_F(TouchExamsTest, OnlyTheSkipTapAndTheMovementSwipesAct) {
  engine::TapAt(f->runner(), {800, 900});
  EXPECT_TRUE(f->player().skipIntro);
  f->ReadyToFight();
  const std::size_t mark = f->player().calls.size();
  engine::SwipeAcross(f->runner(), {900, 900}, {300, 900});  // ends in the movement zone
  engine::SwipeAcross(f->runner(), {300, 900}, {900, 900});  // ends in the exam's own zone
  EXPECT_EQ(Moves(f->CallsSince(mark)), Calls{"KipUp"});
  EXPECT_FALSE(f->player().swipedRight);
}

TEST(TouchExamples2Test, ATapWithoutAFighterIsLoggedAndDropped) {
  TouchFixture t;
  t.StartFight();
  t.taps->player = nullptr;
  // Cleared just before the tap, so the message found below must come from this tap and not from
  // the set-up.
  engine::Log::Clear();
  engine::TapAt(t.runner, sp::kPunch);
  EXPECT_TRUE(engine::Log::Contains("TouchExamples2: no Player to take the tap"));
}

}  // namespace
