// Tap targets on obstacles and the stick pickup: the kind from the parent's name, what a tap
// inside the box commands, and the gates that still hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/finger.h"
#include "engine/input/scripted_touches.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "fighter/touch_target.h"
#include "stage/drop_pickups.h"
#include "tests/fighter/fighter_fixture.h"

namespace {
// Right of the fighter, inside no touch zone of this small scene.
constexpr engine::Vec3 kTargetAt{20, 20, 0};

long Count(const std::vector<std::string>& calls, const std::string& entry) {
  return std::count(calls.begin(), calls.end(), entry);
}

// A target named `own` under a parent named `parent`, a 1 x 1 box at kTargetAt, started.
TouchTarget& MakeTarget(FighterFixture& f, const std::string& parent, const std::string& own = "TouchTarget") {
  engine::Scene& scene = *f.world().activeScene();
  engine::Object& root = scene.CreateObject(parent);
  root.transform().SetPosition(kTargetAt);
  engine::Object& object = scene.CreateObject(own, &root.transform());
  object.AddComponent<engine::BoxCollider2D>().size = {1, 1};
  auto& target = object.AddComponent<TouchTarget>();
  f.runner().StepFrame();
  return target;
}

engine::Finger FingerAt(engine::Vec3 at) {
  engine::Finger finger;
  finger.worldPosition = at;
  finger.tap = true;
  return finger;
}

std::vector<std::string> TapAndRecord(FighterFixture& f, TouchTarget& target, engine::Vec3 at = kTargetAt) {
  const std::size_t from = f.player().calls.size();
  target.OnFingerTap(FingerAt(at));
  return f.CallsSince(from);
}

struct TouchTargetTest : ::testing::Test {
  FighterFixture f;
  void SetUp() override {
    engine::Log::Clear();
    f.ReadyToFight();
  }
  TouchTarget& Target(const std::string& parent, const std::string& own = "TouchTarget") {
    return MakeTarget(f, parent, own);
  }
  std::vector<std::string> TapAndRecord(TouchTarget& target, engine::Vec3 at = kTargetAt) {
    return ::TapAndRecord(f, target, at);
  }
};

TEST(TouchTargetKinds, TheParentsNameGivesTheKind) {
  const struct {
    const char* parent;
    const char* own;
    int kind;
  } cases[] = {
      {"Barrel(Clone)", "TouchTarget", 4},          {"VaseDrop(Clone)", "TouchTarget", 3},
      {"FightStick(Clone)", "TouchTarget", 3},      {"IceBlock(Clone)", "TouchTarget", 3},
      {"MasterChair(Clone)", "TouchTarget", 3},     {"Dodgeball(Clone)", "TouchTarget", 12},
      {"Slipper(Clone)", "TouchTarget", 12},        {"DodgeballLow(Clone)", "TouchTarget", 13},
      {"Dodgeball2(Clone)", "TouchTarget", 14},     {"StickPrime(Clone)", "StickTarget", 21},
      {"FallingTrunk", "treeTouchColBot", 4},       {"FallingTrunk", "treeTouchColTop", 3},
      {"CrateSprite", "crateBotCollider", 4},       {"CrateSprite", "crateTopCollider", 3},
      {"CrateSprite", "treeTouchColBot", 3},        {"Barrel", "TouchTarget", 0},
      {"Barrel(Clone)(Clone)", "TouchTarget", 0},   {"ParachuteEdamame(Clone)", "TouchTarget", 0},
      {"Dodgeball(Clone) ", "TouchTarget", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.parent) + " / " + c.own);
    EXPECT_EQ(TouchTarget::KindFor(c.parent, c.own, 0), c.kind);
  }
  EXPECT_EQ(TouchTarget::KindFor("Unknown", "x", 15), 15) << "a name not in the table keeps the kind";
}

// Each kind's command, inside the box only.
TEST(TouchTargetTaps, ATapInsideCommandsTheKindsMove) {
  const struct {
    const char* parent;
    const char* own;
    const char* move;
  } cases[] = {
      {"VaseDrop(Clone)", "TouchTarget", "LightPunchCor"},
      {"Barrel(Clone)", "TouchTarget", "LightKickCor"},
      {"DodgeballLow(Clone)", "TouchTarget", "ParryLowCoroutine"},
      {"Dodgeball2(Clone)", "TouchTarget", "ParryCoroutine"},
      {"Slipper(Clone)", "TouchTarget", "ParryLCoroutine"},
      {"FallingTrunk", "treeTouchColBot", "LightKickCor"},
      {"CrateSprite", "crateTopCollider", "LightPunchCor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parent);
    FighterFixture f;
    f.ReadyToFight();
    TouchTarget& target = MakeTarget(f, c.parent, c.own);
    EXPECT_EQ(Count(TapAndRecord(f, target, kTargetAt + engine::Vec3{2, 0, 0}), c.move), 0) << "outside the box";
    EXPECT_EQ(Count(TapAndRecord(f, target), c.move), 1);
  }
}

// Kinds 15 and 17 kick past the input gates, but not for a fighter whose controls are locked;
// 81, 20 and 0 do nothing; 12 logs every tap, inside or not.
TEST_F(TouchTargetTest, KickBackKindsBypassTheCombosButNotTheLockedControls) {
  TouchTarget& target = Target("Dodgeball(Clone)");
  for (int kind : {15, 17}) {
    SCOPED_TRACE(kind);
    target.SetType(kind);
    f.player().doingNormal = true;  // dispatch would refuse a kick now
    EXPECT_EQ(Count(TapAndRecord(target), "MediumKickCor"), 1);
    f.player().doingNormal = false;
    f.runner().StepSeconds(1.5);
    f.player().KnockOutBool = true;
    EXPECT_EQ(Count(TapAndRecord(target), "MediumKickCor"), 0) << "a knocked-out fighter does not kick";
    f.player().KnockOutBool = false;
    f.player().controlsBool = false;
    EXPECT_EQ(Count(TapAndRecord(target), "MediumKickCor"), 0) << "nor one held still";
    f.player().controlsBool = true;
  }
  for (int kind : {81, 20, 0, 99}) {
    SCOPED_TRACE(kind);
    target.SetType(kind);
    EXPECT_TRUE(TapAndRecord(target).empty());
  }
  target.SetType(12);
  engine::Log::Clear();
  TapAndRecord(target, kTargetAt + engine::Vec3{5, 0, 0});
  EXPECT_EQ(engine::Log::Count("pressed 12"), 1u);
  EXPECT_FALSE(engine::Log::Contains("pressed 12A"));
  EXPECT_EQ(Count(TapAndRecord(target), "ParryLCoroutine"), 1);
  EXPECT_TRUE(engine::Log::Contains("pressed 12A"));
  EXPECT_EQ(target.calls.front(), "SetType(15)");
}

// Kind 1 punches on the ground; kind 2 acts in the air only.
TEST_F(TouchTargetTest, AirKindsKickOnlyWhileJumping) {
  TouchTarget& target = Target("Unknown");
  target.TypePlank(2);
  EXPECT_TRUE(TapAndRecord(target).empty());
  target.TypePlank(1);
  EXPECT_EQ(Count(TapAndRecord(target), "LightPunchCor"), 1);
}

// The stick: the pickup under the target hides and goes, and the fighter picks it up; the ball
// pickup destroys its parent.
TEST_F(TouchTargetTest, PickupKindsTakeTheirObject) {
  TouchTarget& stick = Target("StickPrime(Clone)", "StickTarget");
  engine::Object& pickupObject = f.world().activeScene()->CreateObject("stickPickup", &stick.transform());
  auto& pickup = pickupObject.AddComponent<DropPickups>();
  f.runner().StepFrame();
  ASSERT_EQ(stick.TypePlank(), 21);
  EXPECT_EQ(Count(TapAndRecord(stick), "StickPickupCor"), 1);
  EXPECT_EQ(pickup.calls, std::vector<std::string>{"PickupStick"});
  f.runner().StepSeconds(0.3);
  EXPECT_EQ(f.world().Find("StickPrime(Clone)"), nullptr);

  TouchTarget& ball = Target("Ball");
  ball.SetType(18);
  TapAndRecord(ball);
  f.runner().StepFrame();
  EXPECT_EQ(f.world().Find("Ball"), nullptr);
}

// Taps reach a target through the gesture library only while it is enabled.
TEST_F(TouchTargetTest, ADisabledTargetHearsNoTaps) {
  TouchTarget& target = Target("VaseDrop(Clone)");
  const engine::Vec2 screen = engine::ScreenPointOf(f.world(), kTargetAt);
  target.SetEnabled(false);
  std::size_t from = f.player().calls.size();
  engine::TapAt(f.runner(), screen);
  EXPECT_EQ(Count(f.CallsSince(from), "LightPunchCor"), 0);
  target.SetEnabled(true);
  from = f.player().calls.size();
  engine::TapAt(f.runner(), screen);
  EXPECT_EQ(Count(f.CallsSince(from), "LightPunchCor"), 1);
}

// A target without a box or a fighter logs and ignores taps.
TEST_F(TouchTargetTest, ATargetWithoutItsPartsIgnoresTaps) {
  engine::Scene& scene = *f.world().activeScene();
  engine::Object& root = scene.CreateObject("Barrel(Clone)");
  auto& bare = scene.CreateObject("TouchTarget", &root.transform()).AddComponent<TouchTarget>();
  f.runner().StepFrame();
  EXPECT_TRUE(TapAndRecord(bare).empty());
  bare.player = nullptr;
  bare.SetType(21);
  EXPECT_TRUE(TapAndRecord(bare).empty());
  EXPECT_TRUE(engine::Log::Contains("TouchTarget: no box"));
}
}  // namespace
