/*
 * Checks the order in which the engine calls components and how objects are found, moved and
 * removed. Probe components append each of their calls to the list that gCalls points to, and a
 * test compares that list after loading a scene, stepping frames or ending the world. Loading and
 * switching on take effect at once, while Start waits for the next frame and Destroy for the end
 * of one, so where StepFrame stands in a test matters. The last test checks rotations and needs no
 * world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/quaternion.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Global so that probes made inside scene and prefab callbacks can reach the current test's list.
// While it is null, probes record nothing.
std::vector<std::string>* gCalls = nullptr;

// Records its calls as "id.Call" and counts its updates. No two probes in a test should share an
// id, or their entries cannot be told apart.
struct Probe : Component {
  std::string id;
  int updates = 0;
  explicit Probe(std::string i = "p") : id(std::move(i)) {}
  void Rec(const std::string& what) {
    if (gCalls) gCalls->push_back(id + "." + what);
  }
  void Awake() override { Rec("Awake"); }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override { Rec("Start"); }
  void Update() override {
    ++updates;
    Rec("Update");
  }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }
};

// calls is declared before world and so outlives it. TearDown clears gCalls before the members are
// destroyed, so the calls made while the world ends are not recorded.
struct CoreTest : ::testing::Test {
  std::vector<std::string> calls;
  World world;
  HeadlessRunner run{world};
  void SetUp() override {
    gCalls = &calls;
    Log::Clear();
  }
  void TearDown() override { gCalls = nullptr; }
};

TEST_F(CoreTest, SceneLoadRunsAllAwakesThenEnablesThenStartsBeforeFirstUpdate) {
  world.LoadSceneNow(0, "s", [](Scene& s) {
    s.CreateObject("a").AddComponent<Probe>("a");
    s.CreateObject("b").AddComponent<Probe>("b");
    auto& off = s.CreateObject("off");
    off.AddComponent<Probe>("off");
    // Switched off inside the load callback, before anything wakes, so this probe is missing from
    // the expected list altogether.
    off.SetActive(false);
  });
  run.StepFrame();
  const std::vector<std::string> expected = {"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start",
                                             "b.Start", "a.Update", "b.Update"};
  EXPECT_EQ(calls, expected);

  calls.clear();
  // Switching the object on for the first time runs Awake and OnEnable within this call. Only
  // Start is left for the next frame.
  world.Find("off")->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"off.Awake", "off.OnEnable"}));
  calls.clear();
  run.StepFrame();
  EXPECT_EQ(calls.front(), "off.Start");
}

TEST_F(CoreTest, InstantiateRunsInitialiserBeforeAwakeAndStartNextFrame) {
  world.LoadSceneNow(0, "s", [](Scene&) {});
  Prefab prefab{"Spark", [](Object& root) {
                  root.AddComponent<Probe>("spark");
                  // The position passed to Instantiate replaces this one, and the initialiser
                  // already sees (5, 6, 0).
                  root.transform().SetLocalPosition({1, 2, 0});
                }};
  Object* copy = world.Instantiate(prefab, {5, 6, 0}, {}, nullptr, [&](Object& o) {
    calls.push_back("init:" + o.name);
    EXPECT_EQ(o.transform().position(), Vec3(5, 6, 0));
  });
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Spark(Clone)");
  EXPECT_EQ(calls, (std::vector<std::string>{"init:Spark(Clone)", "spark.Awake", "spark.OnEnable"}));
  calls.clear();
  run.StepFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"spark.Start", "spark.Update"}));
}

TEST_F(CoreTest, DestroyIsDeferredToFrameEndAndTurnsRefsFalse) {
  world.LoadSceneNow(0, "s", [](Scene& s) {
    auto& parent = s.CreateObject("parent");
    parent.AddComponent<Probe>("parent");
    s.CreateObject("child", &parent.transform()).AddComponent<Probe>("child");
  });
  run.StepFrame();
  Object* parent = world.Find("parent");
  // A Ref turns false once its object is gone. The plain parent pointer is not cleared, so it must
  // not be used after the next frame.
  Ref<Object> ref(parent);
  Ref<Probe> childProbe(world.Find("child")->GetComponent<Probe>());
  world.Destroy(*parent);
  EXPECT_TRUE(ref);
  calls.clear();
  run.StepFrame();
  // The child was never destroyed by name: it goes with its parent, and its probe still gets
  // OnDestroy.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childProbe);
  EXPECT_EQ(world.Find("child"), nullptr);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "child.OnDestroy"), calls.end());
}

TEST_F(CoreTest, DelayedDestroyCountsScaledTime) {
  world.LoadSceneNow(0, "s", [](Scene& s) { s.CreateObject("x"); });
  Ref<Object> x(world.Find("x"));
  world.Destroy(*x, 0.5f);
  // At 60 frames a second 0.5 s is 30 frames, so the object is still there after 29 and gone after
  // one more.
  run.StepFrames(29);
  EXPECT_TRUE(x);
  run.StepFrame();
  EXPECT_FALSE(x);
}

TEST_F(CoreTest, FindPrefersActiveObjectsAndLooksUpPathsAndChildren) {
  world.LoadSceneNow(0, "s", [](Scene& s) {
    auto& first = s.CreateObject("dup");
    first.SetActive(false);
    first.tag = "T";
    auto& second = s.CreateObject("dup");
    second.tag = "T";
    auto& a = s.CreateObject("a");
    auto& b = s.CreateObject("b", &a.transform());
    s.CreateObject("c", &b.transform());
  });
  // The inactive "dup" was created first, so plain creation order would return the wrong one. The
  // search by tag takes in both.
  EXPECT_TRUE(world.Find("dup")->activeSelf());
  EXPECT_EQ(world.FindAllWithTag("T").size(), 2u);
  Object* a = world.Find("a");
  ASSERT_NE(a->transform().Find("b/c"), nullptr);
  EXPECT_EQ(a->transform().Find("b/x"), nullptr);
  // a has one child, so index 3 gives null and a log line.
  EXPECT_EQ(a->transform().GetChild(3), nullptr);
  EXPECT_TRUE(Log::Contains("out of range"));
}

TEST_F(CoreTest, TransformHierarchyMirrorsAndKeepsWorldPositionOnReparent) {
  world.LoadSceneNow(0, "s", [](Scene& s) {
    auto& p = s.CreateObject("p");
    p.transform().SetLocalPosition({10, 0, 0});
    p.transform().SetLocalEulerAngles({0, 180, 0});
    auto& c = s.CreateObject("c", &p.transform());
    c.transform().SetLocalPosition({2, 1, 0});
    s.CreateObject("q").transform().SetLocalPosition({1, 1, 0});
  });
  Object* c = world.Find("c");
  // The parent's half turn flips the child's x offset, so 10 - 2 = 8, and y stays 1. The checks
  // allow a small error because turning by 180 degrees is not exact in floats.
  EXPECT_NEAR(c->transform().position().x, 8.0f, 1e-5f);
  EXPECT_NEAR(c->transform().position().y, 1.0f, 1e-5f);
  EXPECT_TRUE(c->transform().mirroredX());
  // Without a second argument SetParent keeps the world position. q stands at x = 1, so the
  // child's local x has to change to 7.
  c->transform().SetParent(&world.Find("q")->transform());
  EXPECT_NEAR(c->transform().position().x, 8.0f, 1e-5f);
  EXPECT_EQ(world.Find("q")->transform().GetChild(0), &c->transform());
  c->transform().SetSiblingIndex(0);
  EXPECT_EQ(c->transform().GetSiblingIndex(), 0);
}

TEST_F(CoreTest, DisablingAComponentStopsItsUpdatesOnly) {
  world.LoadSceneNow(0, "s", [](Scene& s) { s.CreateObject("a").AddComponent<Probe>("a"); });
  auto* p = world.Find("a")->GetComponent<Probe>();
  run.StepFrame();
  p->SetEnabled(false);
  run.StepFrames(3);
  // The single update dates from before the switch-off. Switching on again resumes from that count
  // and does not make up the three frames missed.
  EXPECT_EQ(p->updates, 1);
  p->SetEnabled(true);
  run.StepFrame();
  EXPECT_EQ(p->updates, 2);
}

}  // namespace

namespace {

TEST(WorldEndTest, EndingAWorldGivesEveryComponentItsDisableAndDestroy) {
  // Declared outside the block so that it is still there when the world's end makes its calls.
  std::vector<std::string> calls;
  gCalls = &calls;
  {
    World world;
    world.LoadSceneNow(0, "s", [](Scene& s) {
      s.CreateObject("a").AddComponent<Probe>("a");
      auto& off = s.CreateObject("off");
      off.AddComponent<Probe>("off");
      off.SetActive(false);
    });
    // Drops the calls from loading, so the list holds just what the end of the block produces.
    calls.clear();
  }
  gCalls = nullptr;
  // The inactive object never woke, so it has nothing to tear down.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

}  // namespace

namespace {

TEST(QuaternionTest, EulerRoundTripsAndBlendsAlongTheShortArc) {
  const Vec3 cases[] = {{0, 0, 0}, {0, 180, 0}, {30, 45, 60}, {0, 0, 270}, {10, 200, 5}};
  for (const Vec3& e : cases) {
    // Compares the second conversion with the first and not with the input, since the angles
    // returned may differ from those put in. {30, 45, 60} is checked below as one that comes back
    // as written.
    const Vec3 back = Quaternion::Euler(e).eulerAngles();
    const Vec3 again = Quaternion::Euler(back).eulerAngles();
    // The same rotation may have two spellings; converting twice must settle on one.
    EXPECT_NEAR(back.x, again.x, 1e-3f);
    EXPECT_NEAR(back.y, again.y, 1e-3f);
    EXPECT_NEAR(back.z, again.z, 1e-3f);
  }
  const Vec3 e = Quaternion::Euler({30, 45, 60}).eulerAngles();
  EXPECT_NEAR(e.x, 30, 1e-3f);
  EXPECT_NEAR(e.y, 45, 1e-3f);
  EXPECT_NEAR(e.z, 60, 1e-3f);
  // From 10 to 350 degrees the short way is 20 degrees through 0. The two quaternions have a
  // negative dot product, so a Slerp that did not flip one of them would go the long way and stop
  // at 180.
  const Quaternion half = Quaternion::Slerp(Quaternion::Euler({0, 0, 10}), Quaternion::Euler({0, 0, 350}), 0.5f);
  EXPECT_NEAR(std::fmod(half.eulerAngles().z + 360, 360), 0.0f, 1e-2f);  // through 0, not 180
}

}  // namespace
