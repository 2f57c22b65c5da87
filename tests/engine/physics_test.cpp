/*
 * Checks trigger contacts and point queries between 2D boxes in a headless world. Tests place
 * boxes, step one frame at a time, and compare the enter callbacks, logged as "receiver<-other"
 * strings, with an exact sequence, so both the set of contacts and their order matter. Callbacks
 * can also change the scene while contacts are being delivered, which covers boxes that leave
 * halfway through a frame. Point queries and box geometry are read directly, without stepping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics2d.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// Writes "receiver<-other" for every enter; `react` lets a test act inside the callback.
struct Recorder : Component {
  std::vector<std::string>* log = nullptr;
  std::function<void(BoxCollider2D&)> react;
  void OnTriggerEnter2D(BoxCollider2D& other) override {
    // The line is written before react runs, so the enter is on record even when react disables or
    // destroys this very object. A null log records nothing.
    if (log) log->push_back(gameObject().name + "<-" + other.gameObject().name);
    if (react) react(other);
  }
};

struct PhysicsTest : ::testing::Test {
  World world;
  HeadlessRunner run{world};
  std::vector<std::string> enters;
  Scene* scene = nullptr;

  void SetUp() override {
    Log::Clear();
    scene = &world.LoadSceneNow(0, "s", [](Scene&) {});
  }

  // Puts a box and a Recorder on a new object. The position is local to the parent, and creation
  // order matters because it breaks ties in the order of enters.
  BoxCollider2D& Box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, int priority = 0,
                     Transform* parent = nullptr) {
    Object& o = scene->CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    auto& box = o.AddComponent<BoxCollider2D>();
    box.size = size;
    box.priority = priority;
    o.AddComponent<Recorder>().log = &enters;
    return box;
  }
  Recorder& RecorderOf(BoxCollider2D& box) { return *box.gameObject().GetComponent<Recorder>(); }
  std::vector<std::string> Step() {
    // Cleared first, so the result holds the enters of this one frame.
    enters.clear();
    run.StepFrame();
    return enters;
  }
};

using Seq = std::vector<std::string>;

TEST_F(PhysicsTest, EntersOncePerNewOverlapEarlierBoxToldFirst) {
  Box("a", {0, 0});
  BoxCollider2D& b = Box("b", {0.5f, 0});
  EXPECT_EQ(Step(), (Seq{"a<-b", "b<-a"}));
  EXPECT_EQ(Step(), Seq{});
  b.transform().SetLocalPosition({3, 0});
  EXPECT_EQ(Step(), Seq{});
  // Boxes are centred on their position: b now spans 0.4 to 1.4 and a spans -0.5 to 0.5. They had
  // parted in the frame before, so this overlap is new and is told again.
  b.transform().SetLocalPosition({0.9f, 0});
  EXPECT_EQ(Step(), (Seq{"a<-b", "b<-a"}));
}

TEST_F(PhysicsTest, OnlyOverlapsBetweenObjectsWithATriggerCount) {
  BoxCollider2D& solidA = Box("solidA", {0, 0});
  BoxCollider2D& solidB = Box("solidB", {0.5f, 0});
  solidA.isTrigger = solidB.isTrigger = false;
  Box("edge", {1.5f, 0});  // its left edge touches solidB's right edge
  BoxCollider2D& self = Box("self", {10, 0});
  self.gameObject().AddComponent<BoxCollider2D>();  // a second box on the same object
  EXPECT_EQ(Step(), Seq{});
  // The two boxes already overlapped as solids, so becoming a trigger is enough to start a
  // contact. One trigger in the pair suffices, and the solid box is told as well. The shared edge
  // at x = 1 still does not count as overlap.
  solidB.isTrigger = true;
  EXPECT_EQ(Step(), (Seq{"solidA<-solidB", "solidB<-solidA"}));
}

TEST_F(PhysicsTest, SwitchingABoxOnOrActivatingItsObjectWhileOverlappingEntersAgain) {
  Box("a", {0, 0});
  BoxCollider2D& b = Box("b", {0.5f, 0});
  Step();
  b.SetEnabled(false);
  EXPECT_EQ(Step(), Seq{});
  b.SetEnabled(true);
  EXPECT_EQ(Step(), (Seq{"a<-b", "b<-a"}));
  // Off and on again between two checks is still a box switched on.
  b.SetEnabled(false);
  b.SetEnabled(true);
  EXPECT_EQ(Step(), (Seq{"a<-b", "b<-a"}));
  b.gameObject().SetActive(false);
  EXPECT_EQ(Step(), Seq{});
  b.gameObject().SetActive(true);
  EXPECT_EQ(Step(), (Seq{"a<-b", "b<-a"}));
}

TEST_F(PhysicsTest, InstanceMadeOverlappingEntersAndDisabledComponentsAreTold) {
  Box("wall", {0, 0});
  Step();
  Prefab spark{"Spark", [&](Object& root) {
                 root.AddComponent<BoxCollider2D>();
                 auto& quiet = root.AddComponent<Recorder>();
                 quiet.log = &enters;
                 quiet.SetEnabled(false);
               }};
  world.Instantiate(spark, Vec3{0.2f, 0, 0});
  EXPECT_EQ(Step(), (Seq{"wall<-Spark(Clone)", "Spark(Clone)<-wall"}));
}

TEST_F(PhysicsTest, NoContactsAtTimeScaleZeroThePendingOneArrivesOnTheFirstFrameAfter) {
  Box("a", {0, 0});
  BoxCollider2D& b = Box("b", {5, 0});
  Step();
  world.time().SetTimeScale(0);
  b.transform().SetLocalPosition({0.5f, 0});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Step(), Seq{});
  world.time().SetTimeScale(1);
  EXPECT_EQ(Step(), (Seq{"a<-b", "b<-a"}));
}

TEST_F(PhysicsTest, OrderIsByPairPriorityThenCreationOrder) {
  // A fighter's hurt box and parry box (children), and a strike box overlapping both.
  Object& fighter = scene->CreateObject("fighter");
  Box("hurt", {0, 0}, {1, 1}, 0, &fighter.transform());
  Box("parry", {0.2f, 0}, {1, 1}, 5, &fighter.transform());
  Box("strike", {0.6f, 0});
  Box("far", {10, 0});
  Box("farStrike", {10.5f, 0}, {1, 1}, 1);
  // A pair takes the higher priority of its two boxes: both parry pairs have 5, far with farStrike
  // has 1 and hurt with strike has 0. Equal pairs follow creation order. Within a pair the box
  // created earlier is told first whatever its priority, so hurt hears of parry before parry hears
  // of hurt.
  const Seq expected = {"hurt<-parry",   "parry<-hurt", "parry<-strike", "strike<-parry",
                        "far<-farStrike", "farStrike<-far", "hurt<-strike", "strike<-hurt"};
  EXPECT_EQ(Step(), expected);
}

TEST_F(PhysicsTest, AParryThatSwitchesTheStrikeOffDropsTheStrikesOtherEntersThatFrame) {
  BoxCollider2D& hurt = Box("hurt", {0, 0});
  BoxCollider2D& parry = Box("parry", {0.2f, 2}, {1, 1}, 5);
  BoxCollider2D& strike = Box("strike", {0.6f, 1}, {1, 3});
  RecorderOf(parry).react = [](BoxCollider2D& other) { other.SetEnabled(false); };
  // The strike spans y -0.5 to 2.5 and so meets both boxes, which do not touch each other. The
  // parry pair goes first by priority; its callback disables the strike, which cancels the
  // strike's own half of that pair as well as the hurt pair.
  EXPECT_EQ(Step(), (Seq{"parry<-strike"}));
  EXPECT_EQ(Step(), Seq{});
  // The dropped enters are not lost for good: the strike switched on again meets both.
  strike.SetEnabled(true);
  RecorderOf(parry).react = nullptr;
  EXPECT_EQ(Step(), (Seq{"parry<-strike", "strike<-parry", "hurt<-strike", "strike<-hurt"}));
  (void)hurt;
}

TEST_F(PhysicsTest, ABoxLeavingInsideACallbackGetsNoFurtherEntersThatFrame) {
  struct Case {
    const char* name;
    std::function<void(World&, BoxCollider2D&)> leave;
  };
  const std::vector<Case> cases = {
      {"disabled", [](World&, BoxCollider2D& box) { box.SetEnabled(false); }},
      {"deactivated", [](World&, BoxCollider2D& box) { box.gameObject().SetActive(false); }},
      {"destroyed", [](World& w, BoxCollider2D& box) { w.Destroy(box.gameObject()); }},
      {"component destroyed", [](World& w, BoxCollider2D& box) { w.Destroy(box); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    HeadlessRunner r(w);
    Seq seen;
    w.LoadSceneNow(0, "s", [&](Scene& s) {
      for (const char* name : {"a", "b", "c"}) {
        Object& o = s.CreateObject(name);
        o.AddComponent<BoxCollider2D>();
        auto& rec = o.AddComponent<Recorder>();
        rec.log = &seen;
        // The three boxes share one spot, giving pairs (a,b), (a,c) and (b,c). Making a alone
        // leave shows that its remaining enters are dropped while the pair (b,c) is untouched.
        if (std::string(name) == "a") rec.react = [&](BoxCollider2D&) { c.leave(w, *o.GetComponent<BoxCollider2D>()); };
      }
    });
    r.StepFrame();
    // (a,b) comes first; a leaves as it is told, so b is not told of a, and (a,c) is dropped.
    EXPECT_EQ(seen, (Seq{"a<-b", "b<-c", "c<-b"}));
  }
}

TEST_F(PhysicsTest, CallbacksReadTheCurrentTag) {
  BoxCollider2D& a = Box("a", {0, 0});
  Box("b", {0.5f, 0});
  Seq tags;
  // a was created first, so its callback runs first and changes both tags. b is told afterwards
  // and reads "Seen", so callbacks see the live object and not a copy made when the contact was
  // found.
  RecorderOf(a).react = [&](BoxCollider2D& other) {
    other.gameObject().tag = "Retagged";
    a.gameObject().tag = "Seen";
  };
  world.Find("b")->GetComponent<Recorder>()->react = [&](BoxCollider2D& other) {
    tags.push_back(other.gameObject().tag);
  };
  Step();
  EXPECT_EQ(tags, Seq{"Seen"});
  EXPECT_EQ(world.Find("b")->tag, "Retagged");
}

TEST_F(PhysicsTest, WorldBoxMirrorsTheOffsetUnderAHalfTurnAboutYAndFollowsScale) {
  Object& fighter = scene->CreateObject("fighter");
  fighter.transform().SetLocalPosition({10, 0, 0});
  fighter.transform().SetLocalScale({2, 3, 1});
  Object& fist = scene->CreateObject("fist", &fighter.transform());
  auto& box = fist.AddComponent<BoxCollider2D>();
  box.offset = {1, 0.5f};
  box.size = {0.5f, 1};
  Rect r = box.WorldBox();
  // The fighter's scale applies to offset and size: the centre is 10 + 1 * 2 = 12 and 0.5 * 3 =
  // 1.5, the size 0.5 * 2 by 1 * 3. A half turn about y flips the x offset, giving 10 - 2 = 8,
  // while the width stays positive.
  EXPECT_FLOAT_EQ(r.x + r.width / 2, 12.0f);
  EXPECT_FLOAT_EQ(r.y + r.height / 2, 1.5f);
  EXPECT_FLOAT_EQ(r.width, 1.0f);
  EXPECT_FLOAT_EQ(r.height, 3.0f);
  fighter.transform().SetLocalEulerAngles({0, 180, 0});
  r = box.WorldBox();
  EXPECT_FLOAT_EQ(r.x + r.width / 2, 8.0f);
  EXPECT_FLOAT_EQ(r.width, 1.0f);
  EXPECT_TRUE(box.OverlapPoint({8.4f, 1.5f}));
  EXPECT_FALSE(box.OverlapPoint({12.0f, 1.5f}));
}

TEST_F(PhysicsTest, PointTestsIgnoreDisabledBoxesAndInactiveObjects) {
  BoxCollider2D& low = Box("low", {0, 0});
  BoxCollider2D& high = Box("high", {0.2f, 0}, {1, 1}, 3);
  BoxCollider2D& later = Box("later", {0.1f, 0});
  Physics2D& physics = world.physics();
  const Vec2 p{0.3f, 0};
  EXPECT_EQ(physics.OverlapPoint(p), &high);
  // The point lies in all three boxes. The list is sorted by priority, then creation, and the
  // single query returns its first entry.
  EXPECT_EQ(physics.OverlapPointAll(p), (std::vector<BoxCollider2D*>{&high, &low, &later}));
  high.SetEnabled(false);
  low.gameObject().SetActive(false);
  EXPECT_FALSE(high.OverlapPoint(p));
  EXPECT_FALSE(low.OverlapPoint(p));
  EXPECT_EQ(physics.OverlapPoint(p), &later);
  later.SetEnabled(false);
  EXPECT_EQ(physics.OverlapPoint(p), nullptr);
  EXPECT_TRUE(physics.OverlapPointAll(p).empty());
}

TEST_F(PhysicsTest, ANonFiniteBoxTouchesNothingAndIsReportedOnce) {
  Box("a", {0, 0});
  BoxCollider2D& lost = Box("lost", {0, 0});
  Box("b", {0.5f, 0});
  lost.transform().SetLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  EXPECT_EQ(Step(), (Seq{"a<-b", "b<-a"}));
  Step();
  // Two frames were stepped with the NaN position still in place, yet there is one log line.
  EXPECT_EQ(Log::Count("non-finite"), 1u);
  EXPECT_EQ(world.physics().OverlapPoint({std::nanf(""), 0}), nullptr);
}

TEST_F(PhysicsTest, DestroyedBoxesLeaveThePhysicsWorld) {
  BoxCollider2D& a = Box("a", {0, 0});
  Box("b", {0.5f, 0});
  Step();
  EXPECT_EQ(world.physics().colliderCount(), 2u);
  world.Destroy(a.gameObject());
  Step();
  EXPECT_EQ(world.physics().colliderCount(), 1u);
  Box("a2", {0, 0});
  // a2 was created after b, so b is told first.
  EXPECT_EQ(Step(), (Seq{"b<-a2", "a2<-b"}));
}

}  // namespace
