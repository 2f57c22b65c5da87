// What the engine's caches must keep true: a cached matrix, a kept pair, a registered camera or
// a start list must never show a state the scene has left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/call_record.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/call_recording.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

// Writes each trigger entry as "receiver<-other", so one overlapping pair gives two lines, one
// from each side. With log left null it stays quiet.
struct Toucher : Component {
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter2D(BoxCollider2D& other) override {
    if (log) log->push_back(gameObject().name + "<-" + other.gameObject().name);
  }
};

// Starts each test with an empty scene and adds boxes to it by hand. scene must be pointed at the
// new scene after another load, because Box creates its objects there.
struct CacheTest : ::testing::Test {
  World world;
  HeadlessRunner run{world};
  Scene* scene = nullptr;
  std::vector<std::string> enters;

  void SetUp() override {
    Log::Clear();
    scene = &world.LoadSceneNow(0, "s", [](Scene&) {});
  }
  // Makes an object with a box and a Toucher that reports into enters. The position is local, so
  // under a parent it is an offset from that parent.
  BoxCollider2D& Box(const std::string& name, Vec3 at, Transform* parent = nullptr) {
    Object& o = scene->CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    auto& box = o.AddComponent<BoxCollider2D>();
    o.AddComponent<Toucher>().log = &enters;
    return box;
  }
  // Runs one frame and returns just the entries of that frame. An empty result means that no new
  // pair was found, not that nothing overlaps.
  std::vector<std::string> Step() {
    enters.clear();
    run.StepFrame();
    return enters;
  }
};

using Seq = std::vector<std::string>;

// --- transforms -------------------------------------------------------------------------------

TEST_F(CacheTest, AMovedTurnedOrReparentedAncestorMovesTheBoxesBelowItAtOnce) {
  // The box is one unit wide and centred on its object, so WorldBox().x is the centre less half
  // the width. The fist starts at 2 + 1 = 3, which gives 2.5.
  Object& root = scene->CreateObject("root");
  Object& arm = scene->CreateObject("arm", &root.transform());
  arm.transform().SetLocalPosition({2, 0, 0});
  BoxCollider2D& fist = Box("fist", {1, 0, 0}, &arm.transform());
  EXPECT_EQ(fist.WorldBox().x, 2.5f);  // read once, so the matrices are cached

  root.transform().SetLocalPosition({10, 0, 0});
  EXPECT_EQ(fist.WorldBox().x, 12.5f);
  root.transform().SetLocalEulerAngles({0, 180, 0});  // the mirror turn
  // The half turn flips the offset of 3 to the other side of the root: 10 - 3 = 7, less 0.5.
  EXPECT_EQ(fist.WorldBox().x, 6.5f);
  root.transform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(fist.WorldBox().width, 2.0f);
  // Doubled scale makes the offset 6 and the width 2, so the centre is 10 - 6 = 4 and the left
  // edge 3.
  EXPECT_EQ(fist.WorldBox().x, 3.0f);

  Object& other = scene->CreateObject("other");
  other.transform().SetLocalPosition({-5, 0, 0});
  // With false the arm keeps its local position and its world position changes: -5 + 2 + 1 = -2,
  // less 0.5. With no parent the fist is back at 3, free of the root's turn and scale.
  arm.transform().SetParent(&other.transform(), false);
  EXPECT_EQ(fist.WorldBox().x, -2.5f);
  arm.transform().SetParent(nullptr, false);
  EXPECT_EQ(fist.WorldBox().x, 2.5f);
}

TEST_F(CacheTest, AParentMovedBetweenFramesTakesItsChildsBoxIntoContactOnTheNextCheck) {
  Box("wall", {5, 0, 0});
  Object& body = scene->CreateObject("body");
  Box("hand", {0, 0, 0}, &body.transform());
  EXPECT_EQ(Step(), Seq{});
  // Only the parent is moved, never the hand itself, so a box cached on the hand would stay at 0
  // and miss the wall at 5.
  body.transform().Translate({5, 0, 0});
  // The wall was created first, so it hears of the contact first.
  EXPECT_EQ(Step(), (Seq{"wall<-hand", "hand<-wall"}));
}

// --- trigger pairs ----------------------------------------------------------------------------

TEST_F(CacheTest, ABoxSwitchedOffAndOnAgainEntersAgainWhileAKeptPairStaysQuiet) {
  BoxCollider2D& a = Box("a", {0, 0, 0});
  BoxCollider2D& b = Box("b", {0.5f, 0, 0});
  EXPECT_EQ(Step(), (Seq{"a<-b", "b<-a"}));
  EXPECT_EQ(Step(), Seq{});
  // While b is off the pair must be forgotten, so that switching b on again counts as a new
  // contact though neither box has moved.
  b.SetEnabled(false);
  run.StepFrame();
  run.StepFrame();
  b.SetEnabled(true);
  EXPECT_EQ(Step(), (Seq{"a<-b", "b<-a"}));
  // Off and on again with no frame between. The pair has to be dropped when the box goes off,
  // since a check made once a frame would see no change.
  a.gameObject().SetActive(false);
  a.gameObject().SetActive(true);
  EXPECT_EQ(Step(), (Seq{"a<-b", "b<-a"}));
  EXPECT_EQ(Step(), Seq{});
}

// A column and a stack: every overlapping pair enters once, in creation order, whatever axis
// the sweep takes; persistent pairs stay quiet.
TEST_F(CacheTest, ColumnsAndStacksGiveEachNewPairOnceInCreationOrder) {
  struct Layout {
    const char* name;
    Vec3 step;
  };
  // Made leftwards or downwards, the sweep meets the boxes against their creation order.
  for (const Layout& layout : {Layout{"column", {0, 0.6f, 0}}, Layout{"row", {0.6f, 0, 0}},
                               Layout{"row made leftwards", {-0.6f, 0, 0}},
                               Layout{"column made downwards", {0, -0.6f, 0}}, Layout{"stack", {0, 0, 0}}}) {
    SCOPED_TRACE(layout.name);
    world.LoadSceneNow(0, layout.name, [](Scene&) {});
    // Box adds to scene, so it has to follow the load. The boxes of the previous layout are gone
    // and cannot add pairs of their own.
    scene = world.activeScene();
    std::vector<BoxCollider2D*> boxes;
    for (int i = 0; i < 6; ++i) boxes.push_back(&Box(std::to_string(i), layout.step * static_cast<float>(i)));
    Seq expected;
    // Boxes are one unit wide, so at 0.6 apart neighbours overlap and boxes two apart, at 1.2, do
    // not. That gives 5 pairs; in the stack each box meets all the others, which gives 15.
    const int reach = layout.step == Vec3{} ? 6 : 2;  // 0.6 apart: only neighbours overlap
    for (int i = 0; i < 6; ++i) {
      for (int j = i + 1; j < 6 && j < i + reach; ++j) {
        // The earlier box of a pair is told first, and pairs are sorted by the earlier box and
        // then by the later one.
        expected.push_back(std::to_string(i) + "<-" + std::to_string(j));
        expected.push_back(std::to_string(j) + "<-" + std::to_string(i));
      }
    }
    EXPECT_EQ(Step(), expected);
    EXPECT_EQ(Step(), Seq{});
  }
}

// --- main camera ------------------------------------------------------------------------------

TEST_F(CacheTest, ADestroyedOrSwitchedOffCameraIsNotTheMainOne) {
  Object& first = scene->CreateObject("first");
  first.tag = Camera::kMainCameraTag;
  Camera& main = first.AddComponent<Camera>();
  Camera& spare = scene->CreateObject("spare").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(world), &main);
  main.SetEnabled(false);
  // Without an enabled camera that carries the tag, an untagged one is used instead.
  EXPECT_EQ(Camera::main(world), &spare);
  main.SetEnabled(true);
  EXPECT_EQ(Camera::main(world), &main);
  // A tag written at run time counts at once.
  spare.gameObject().tag = Camera::kMainCameraTag;
  // The tag is a plain field, so writing it notifies nobody. The choice has to read tags at the
  // time of asking and cannot store an answer.
  first.tag = "Untagged";
  EXPECT_EQ(Camera::main(world), &spare);
  // The object lives until the end of the frame, yet its camera is passed over at once. The first
  // camera has lost its tag by now and is found as the fallback.
  world.Destroy(spare.gameObject());
  EXPECT_EQ(Camera::main(world), &main);  // on its way out, no longer chosen
  run.StepFrame();
  EXPECT_EQ(Camera::main(world), &main);
  world.Destroy(first);
  run.StepFrame();
  EXPECT_EQ(Camera::main(world), nullptr);
}

// --- starts -----------------------------------------------------------------------------------

struct Counted : Component {
  // Has to be set before the first frame that could start the component, because Start uses it
  // without a null check.
  int* starts = nullptr;
  void Start() override { ++*starts; }
};

// Creates its object in the first Update only. made goes up on each later call too, but the early
// return keeps it to one object.
struct Spawner : Component {
  int* starts = nullptr;
  int made = 0;
  void Update() override {
    if (made++ > 0) return;
    Object& o = gameObject().scene().CreateObject("made in update");
    o.AddComponent<Counted>().starts = starts;
    // A disabled one waits on the list until it is switched on.
    auto& late = o.AddComponent<Counted>();
    late.starts = starts;
    late.SetEnabled(false);
  }
};

TEST_F(CacheTest, AComponentMadeDuringUpdateStartsOnceOnTheNextFrameAndADisabledOneWhenEnabled) {
  int starts = 0;
  scene->CreateObject("spawner").AddComponent<Spawner>().starts = &starts;
  run.StepFrame();  // the spawner starts and makes its object in Update
  EXPECT_EQ(starts, 0);
  run.StepFrame();
  EXPECT_EQ(starts, 1);
  run.StepFrames(3);
  EXPECT_EQ(starts, 1);
  Object* made = world.Find("made in update");
  ASSERT_NE(made, nullptr);
  // GetComponents lists components in the order they were added, so index 1 is the disabled one.
  made->GetComponents<Counted>()[1]->SetEnabled(true);
  // Three frames and not one, so that a second Start of the same component would show up in the
  // count.
  run.StepFrames(3);
  EXPECT_EQ(starts, 2);
}

TEST_F(CacheTest, AComponentDestroyedBeforeItsStartNeverStarts) {
  int starts = 0;
  Object& o = scene->CreateObject("short lived");
  o.AddComponent<Counted>().starts = &starts;
  // Destroyed before any frame has run, while the component still waits for its Start. It has to
  // leave the start list, and the two frames cover the one that removes it and the one after.
  world.Destroy(o);
  run.StepFrames(2);
  EXPECT_EQ(starts, 0);
}

// --- call records -----------------------------------------------------------------------------

TEST(CallRecordTest, RecordsOnlyWhileAWorldOrAScopeAsksForThem) {
  // This test has no fixture, so it clears the shared log itself. Recording is off at first, and a
  // call must then reach neither the list nor the log.
  Log::Clear();
  std::vector<std::string> calls;
  RecordCall(calls, "Owner", "Move", 1, true);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(Log::Contains("Owner.Move"));
  {
    World recording{WorldOptions{}.WithCallRecords()};
    {
      // The inner scope ends at once while the world still wants records. Recording must stay on
      // until the last one asking for it is gone, which a plain on/off flag would get wrong.
      CallRecording::Scope nested;
    }
    RecordCall(calls, "Owner", "Move", 1, true);
  }
  EXPECT_EQ(calls, std::vector<std::string>{"Move(1,true)"});
  EXPECT_TRUE(Log::Contains("Owner.Move"));
  // The world has ended and taken its request with it, so this call leaves the list at one entry.
  RecordCall(calls, "Owner", "Move", 2, false);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
