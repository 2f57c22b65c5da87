// The full jump, the aerials, the short jump and its stomp, the duck and the kip-up, on the
// endless fight scene with the real fighter data and a parked bag.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/codes.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "tests/fighter/damage_fixture.h"

namespace {

constexpr double kMaxWait = 5;  // s: longer than any move here

class JumpsTest : public ::testing::Test {
 protected:
  DamageFixture f;
  Player& p = *f.p;

  // Frames until `done` holds (at most kMaxWait s); returns the scaled seconds it took.
  double RunUntil(const std::function<bool()>& done) {
    const double start = f.now();
    while (!done() && f.now() - start < kMaxWait) f.run.StepFrame();
    return f.now() - start;
  }
  engine::Vec3 Feet() const { return p.transform().position(); }
  void ReadyToJump() {
    p.ableToJump = p.ableToShortJump = p.ableToDuck = p.ableToRoll = true;
    p.inSpecial = p.dashing = p.jumping = false;
  }
};

TEST_F(JumpsTest, AJumpLandsExactlyWhereItTookOffWhateverTheMarkers) {
  ASSERT_TRUE(p.jumpMarker1 && p.jumpMarker2 && p.jumpMarker3);
  const engine::Vec3 markerSets[][3] = {
      {{-2.22f, -4.42f, 0}, {-1.62f, -1.22f, 0}, {-2.22f, -4.42f, 0}},  // the scene's own
      {{-1.0f, -3.0f, 0}, {0.37f, 0.9f, 0}, {1.9f, -4.0f, 0}},          // odd ones, landing elsewhere
      {{-2.22f, -4.42f, 0}, {-2.22f, -4.42f, 0}, {-2.22f, -4.42f, 0}},  // legs of no length
  };
  for (const auto& set : markerSets) {
    p.jumpMarker1->transform().SetLocalPosition(set[0]);
    p.jumpMarker2->transform().SetLocalPosition(set[1]);
    p.jumpMarker3->transform().SetLocalPosition(set[2]);
    ReadyToJump();
    const engine::Vec3 before = Feet();
    p.Jump2();
    EXPECT_TRUE(p.jumping);
    EXPECT_TRUE(p.jump2Routine.running());
    RunUntil([&] { return !p.jumping; });
    EXPECT_FLOAT_EQ(Feet().x, before.x);
    EXPECT_FLOAT_EQ(Feet().y, before.y);
    EXPECT_FLOAT_EQ(p.jumpSpeed, 10);
    EXPECT_TRUE(p.ableToJump && p.ableToLP && p.ableToLK && p.ableToDuck);
    f.run.StepFrames(2);
    EXPECT_FALSE(p.jumpTimerCountDown);
  }
}

TEST_F(JumpsTest, TheJumpRisesThreePointTwoAndClearsTheGroundForItsLegs) {
  ReadyToJump();
  const float floor = Feet().y;
  p.Jump2();
  float highest = floor;
  double airborne = 0;
  while (p.jumping && airborne < kMaxWait) {
    f.run.StepFrame();
    highest = std::max(highest, Feet().y);
    if (Feet().y > floor + 0.5f) airborne += 1.0 / 60;
  }
  EXPECT_NEAR(highest - floor, 3.2f, 0.01f);
  // The feet are more than half a unit up for a good part of the 0.84 s the two legs take.
  EXPECT_GT(airborne, 0.5);
  EXPECT_GT(p.jumpHeight, -1);  // reset at the landing
  EXPECT_FLOAT_EQ(p.jumpHeight, 0);
}

TEST_F(JumpsTest, AJumpWhileTheTimerStillRunsStartsNoSecondTimer) {
  ReadyToJump();
  p.jumpTimerCountDown = true;  // a timer of an earlier jump that has not seen the landing yet
  p.Jump2();
  f.run.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(p.jumpHeight, 0) << "no timer of this jump counts";
  RunUntil([&] { return !p.jumping; });
  p.jumpTimerCountDown = false;
  ReadyToJump();
  p.Jump2();
  f.run.StepSeconds(0.5);
  EXPECT_NEAR(p.jumpHeight, 3.0f, 0.15f) << "one timer adds 0.1 a frame";
}

TEST_F(JumpsTest, TheGatesOfTheJumpAndItsNunchakuFallback) {
  struct Case {
    const char* name;
    std::function<void(Player&)> set;
    bool jumps;
    bool nunchaku;
  };
  const std::vector<Case> cases = {
      {"free", [](Player&) {}, true, false},
      {"in a special", [](Player& q) { q.inSpecial = true; }, false, false},
      {"dashing", [](Player& q) { q.dashing = true; }, false, false},
      {"be-water cancel",
       [](Player& q) {
         q.ableToJump = false;
         q.beWater = q.cancelable = true;
       },
       true, false},
      {"be-water cancel in a special",
       [](Player& q) {
         q.ableToJump = false;
         q.beWater = q.cancelable = q.inSpecial = true;
       },
       true, false},
      {"nunchaku fallback",
       [](Player& q) {
         q.ableToJump = false;
         q.inNunchakuMode = true;
         q.nunchakuMeter = 5;
       },
       false, true},
      {"empty nunchaku",
       [](Player& q) {
         q.ableToJump = false;
         q.inNunchakuMode = true;
         q.nunchakuMeter = 0;
       },
       false, false},
  };
  for (const Case& c : cases) {
    DamageFixture g;
    Player& q = *g.p;
    q.ableToJump = true;
    q.jumping = q.inSpecial = q.dashing = false;
    c.set(q);
    const std::size_t mark = q.calls.size();
    q.Jump2();
    EXPECT_EQ(q.jumping, c.jumps) << c.name;
    EXPECT_EQ(DamageFixture::Count(q.calls, "NunchakuSwipeUp", mark), c.nunchaku ? 1 : 0) << c.name;
  }
}

TEST_F(JumpsTest, AnAirGrabEndsTheJumpAfterItsFirstLegAtTheTakeOffPoint) {
  ReadyToJump();
  const engine::Vec3 before = Feet();
  p.Jump2();
  f.run.StepSeconds(0.4);  // in the first leg
  ASSERT_TRUE(p.grab620Window);
  // The grab's rise has started; a hurt now stops the grab before it puts the fighter back.
  p.doing620 = true;
  RunUntil([&] { return !p.jumping; });
  EXPECT_TRUE(p.passedFirstMarker);
  EXPECT_FLOAT_EQ(p.jumpSpeed, 10);
  EXPECT_FALSE(p.jumpingPunchWindow || p.grab620Window);
  EXPECT_FALSE(p.jump2Routine.running());
  // Without this the fighter would hang at the apex until its next jump or dash.
  EXPECT_FLOAT_EQ(Feet().x, before.x);
  EXPECT_FLOAT_EQ(Feet().y, before.y);
}

TEST_F(JumpsTest, TheJumpingPunchHoldsAtLeastPointFourAndTheKickPointOne) {
  struct Case {
    bool beWater;
    bool Player::*doing;
    const char* move;
    double atLeast;
  };
  for (const Case& c : {Case{false, &Player::doingJP, "JumpingPunchCor", 0.4},
                        Case{true, &Player::doingJK, "JumpKickCor", 0.1}}) {
    DamageFixture g;
    Player& q = *g.p;
    q.ableToJump = true;
    q.beWater = c.beWater;
    q.Jump2();
    g.run.StepSeconds(0.4);
    ASSERT_TRUE(q.jumpingPunchWindow) << c.move;
    const std::size_t mark = q.calls.size();
    const std::size_t bagMark = g.bag->calls.size();
    const double start = g.now();
    q.pressPunch();
    EXPECT_EQ(DamageFixture::Count(q.calls, c.move, mark), 1);
    EXPECT_TRUE(q.*c.doing);
    EXPECT_EQ(DamageFixture::Count(g.bag->calls, "PlayerDoingAtkType(1)", bagMark), 1) << c.move;
    // The landing lowers the move's flag; the move itself runs until the fighter is idle again.
    EXPECT_FALSE(q.idling);
    while (!q.idling && g.now() - start < kMaxWait) g.run.StepFrame();
    EXPECT_GE(g.now() - start, c.atLeast - 1e-6) << c.move;
    EXPECT_TRUE(q.ableToLP && q.ableToJump) << c.move;

    // With the body already idle the move still holds its first waits.
    g.run.StepSeconds(0.5);
    ASSERT_TRUE(g.body->IsInState("Pidle"));
    const double groundStart = g.now();
    q.StartRoutine(c.beWater ? q.JumpKickCor() : q.JumpingPunchCor());
    while (!q.idling && g.now() - groundStart < kMaxWait) g.run.StepFrame();
    EXPECT_GE(g.now() - groundStart, c.atLeast - 1e-6) << c.move;
    EXPECT_LT(g.now() - groundStart, c.atLeast + 0.05) << c.move;
  }
}

TEST_F(JumpsTest, AnAerialLandsAirPunchOnTheBag) {
  ReadyToJump();
  const std::size_t mark = f.bag->calls.size();
  p.Jump2();
  f.run.StepSeconds(0.5);  // near the apex, on the second leg
  p.pressPunch();
  RunUntil([&] { return !p.jumping && !p.doingJP; });
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "HurtAirAtk", mark), 1);
}

TEST_F(JumpsTest, ADuckCutByAHitLeavesTheDuckOffAndAnEndedDuckGivesEverythingBack) {
  ReadyToJump();
  p.Duck();
  EXPECT_TRUE(p.ducking);
  EXPECT_FALSE(p.ableToDuck || p.ableToRoll);
  EXPECT_TRUE(f.body->GetBool("Duck"));
  f.run.StepSeconds(0.2);
  p.hurtBool = true;
  f.run.StepFrames(2);
  EXPECT_FALSE(p.ducking || p.ableToDuck || p.endDuck);
  EXPECT_FALSE(f.body->GetBool("Duck"));

  p.hurtBool = false;
  p.ableToDuck = true;
  p.Duck();
  RunUntil([&] { return !p.ducking; });  // the clip's "EndDuck" at 0.7 s
  EXPECT_TRUE(p.ableToDuck && p.ableToShortJump && p.ableToRoll && p.ableToJump && p.ableToLP && p.ableToLK);
  f.run.StepFrames(2);
  EXPECT_TRUE(f.body->IsInState("Pidle"));
}

TEST_F(JumpsTest, TheDuckLowersTheHurtBoxesToFourPointFour) {
  engine::Object* upperL = p.playerHurtboxL->transform().Find("Upper")
                               ? &p.playerHurtboxL->transform().Find("Upper")->gameObject()
                               : nullptr;
  ASSERT_NE(upperL, nullptr);
  auto* upper = upperL->GetComponent<engine::BoxCollider2D>();
  EXPECT_TRUE(upper->enabled());
  ReadyToJump();
  p.Duck();
  f.run.StepFrames(3);
  EXPECT_FALSE(upper->enabled());
  RunUntil([&] { return !p.ducking; });
  f.run.StepFrames(3);
  EXPECT_TRUE(upper->enabled());
}

TEST_F(JumpsTest, AShortJumpCutByAHitLeavesItsFlagsForTheHurtToRestore) {
  ReadyToJump();
  p.cancelable = p.ableComboSpecial = true;
  p.ShortJump();
  EXPECT_TRUE(p.duringShortJump);
  EXPECT_FALSE(p.cancelable || p.ableComboSpecial || p.ableToLP || p.ableToShortJump);
  f.run.StepSeconds(0.2);
  p.hurtBool = true;
  f.run.StepFrames(2);
  EXPECT_FALSE(p.duringShortJump);
  EXPECT_FALSE(p.cancelable || p.ableComboSpecial || p.ableToLP || p.ableToLK);

  // An uncut short jump ends at its clip's event and gives the saved values back.
  p.hurtBool = false;
  p.ableToShortJump = true;
  p.cancelable = true;
  p.ableComboSpecial = false;
  p.ShortJump();
  RunUntil([&] { return !p.duringShortJump; });
  f.run.StepFrames(2);
  EXPECT_TRUE(p.cancelable);
  EXPECT_FALSE(p.ableComboSpecial);
  EXPECT_TRUE(p.ableToLP && p.ableToLK && p.ableToJump);
}

TEST_F(JumpsTest, TheStompTakesOverTheShortJumpAndRestoresWhatItSaved) {
  ReadyToJump();
  p.cancelable = true;
  p.ableComboSpecial = true;
  p.ShortJump();
  f.run.StepSeconds(0.2);
  // The short jump has saved and cleared both; the stomp saves the cleared values.
  p.OTGFromShortJump();
  EXPECT_TRUE(p.doingOTG);
  f.run.StepFrames(2);
  EXPECT_FALSE(p.duringShortJump);
  EXPECT_TRUE(f.body->IsInState("P_OTG"));
  RunUntil([&] { return !p.doingOTG; });
  f.run.StepFrames(2);  // the idle clip's event may lower the flag a frame before the stomp ends
  EXPECT_FALSE(p.cancelable || p.ableComboSpecial);
  EXPECT_TRUE(p.ableToLP && p.ableToLK && p.ableToJump);
}

TEST_F(JumpsTest, TheKipUpRestoresCancelable) {
  for (bool saved : {true, false}) {
    ReadyToJump();
    p.cancelable = saved;
    p.KipUp();
    EXPECT_TRUE(p.kippingUp);
    EXPECT_FALSE(p.cancelable || p.ableToLP);
    RunUntil([&] { return !p.kippingUp; });
    EXPECT_EQ(p.cancelable, saved);
    EXPECT_TRUE(p.ableToLP && p.ableToRoll);
  }
}

TEST_F(JumpsTest, TutorialReportsOfTheJumps) {
  struct Case {
    void (Player::*entry)();
    int action;
  };
  for (const Case& c :
       {Case{&Player::ShortJump, TutorialAction::kShortJump}, Case{&Player::KipUp, TutorialAction::kKipUp},
        Case{&Player::Duck, TutorialAction::kDuck}, Case{&Player::Jump2, TutorialAction::kJump}}) {
    DamageFixture g;
    Player& q = *g.p;
    q.tutorialOn = true;
    q.ableToJump = q.ableToShortJump = q.ableToDuck = q.ableToRoll = true;
    q.doingNormal = false;
    const std::size_t mark = g.hub->calls.size();
    (q.*c.entry)();
    EXPECT_EQ(
        DamageFixture::Count(g.hub->calls, "TutorialActionDone(" + std::to_string(c.action) + ")", mark), 1)
        << c.action;
  }
}

TEST_F(JumpsTest, JumpKickOnlyWaits) {
  const std::size_t mark = p.calls.size();
  auto handle = p.StartRoutine(p.JumpKick());
  f.run.StepSeconds(0.9);
  EXPECT_TRUE(handle.running());
  f.run.StepSeconds(0.2);
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(p.calls.size(), mark);
}

// The bag takes "AirPunch" on its top box and "OTG" on its bottom box only.
TEST_F(JumpsTest, TheAerialsReachTheTopBoxAllAlongTheSecondLegAndTheStompTheBottomOne) {
  auto box = [&](std::string_view tag) {
    return f.world.FindWithTag(tag)->GetComponent<engine::BoxCollider2D>()->WorldBox();
  };
  auto hit = [&](std::string_view name) {
    return f.world.Find(name)->GetComponent<engine::BoxCollider2D>()->WorldBox();
  };
  const engine::Rect top = box("topHurtBox"), bottom = box("bottomHurtBox");
  EXPECT_TRUE(hit("HitOTG").Overlaps(bottom));
  EXPECT_FALSE(hit("HitOTG").Overlaps(top));
  EXPECT_EQ(f.world.Find("HitAir")->tag, "AirPunch");
  EXPECT_EQ(f.world.Find("HitOTG")->tag, "OTG");
  const engine::Vec3 from = p.jumpMarker2->transform().position(), to = p.jumpMarker3->transform().position();
  for (int i = 0; i <= 10; ++i) {
    const float k = static_cast<float>(i) / 10;
    p.transform().SetPosition(from + (to - from) * k);
    EXPECT_TRUE(hit("HitAir").Overlaps(top)) << "at " << k << " of the second leg";
  }
}

}  // namespace
