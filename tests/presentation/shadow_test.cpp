/*
 * Verifies that ground shadows track their targets sideways only, and also covers a weighted
 * random pick and a bounce path. The fixture builds a fighter, a bag and a manager with two shadow
 * children, so most tests just move a target, step frames and read the shadow positions. Targets
 * can be swapped, cleared or destroyed while the scene runs.
 */
#include "presentation/shadow.h"

#include <cmath>
#include <vector>

#include "common/scene_names.h"
#include "engine/platform/random.h"
#include "presentation/random_prob.h"
#include "presentation/shadow_manager.h"
#include "presentation/test_bounce.h"
#include "services_fixture.h"

namespace {

struct ShadowTest : ServicesTest {
  ShadowManager* shadows = nullptr;
  engine::Object* fighter = nullptr;
  engine::Object* bag = nullptr;
  void SetUp() override {
    ServicesTest::SetUp();
    Load([&](engine::Scene& s) {
      fighter = &s.CreateObject(std::string(SceneName::kPlayerSprite));
      bag = &s.CreateObject("Bag");
      auto& manager = s.CreateObject(std::string(SceneName::kShadowManager));
      // The children are made before the manager component and in this order, since the manager
      // looks them up by index: child 0 is the player's.
      s.CreateObject("playerShadow", &manager.transform());
      s.CreateObject("bagShadow", &manager.transform());
      shadows = &manager.AddComponent<ShadowManager>();
      // Only the bag is handed over; the fighter is never passed to the manager.
      shadows->SetBagShadow(bag);
    });
  }
  engine::Vec3 PlayerShadow() const { return shadows->playerShadow->transform().position(); }
  engine::Vec3 BagShadow() const { return shadows->bagShadow->transform().position(); }
};

TEST_F(ShadowTest, ShadowsFollowOnlyX) {
  // The height of 2.5 must not show up in the shadow, whose y stays at -4.35.
  fighter->transform().SetPosition({3.2f, 2.5f, 0});  // mid-jump
  bag->transform().SetPosition({6, -1, 0});
  run.StepFrame();
  EXPECT_EQ(PlayerShadow(), (engine::Vec3{3.2f, -4.35f, 1}));
  EXPECT_EQ(BagShadow(), (engine::Vec3{6, -4.35f, 1}));
}

TEST_F(ShadowTest, NewBagIsFollowedFromTheNextFrame) {
  auto& next = scene->CreateObject("Bag2");
  next.transform().SetPosition({20, 0, 0});
  shadows->SetBagShadow(&next);
  run.StepFrame();
  EXPECT_EQ(BagShadow(), (engine::Vec3{20, -4.35f, 1}));
}

TEST_F(ShadowTest, GoneOrUnsetTargetsLeaveTheirShadowInPlace) {
  bag->transform().SetPosition({5, 0, 0});
  run.StepFrame();
  world.Destroy(*bag);
  fighter->transform().SetPosition({1, 0, 0});
  run.StepFrames(2);
  EXPECT_EQ(BagShadow(), (engine::Vec3{5, -4.35f, 1}));
  // The fighter's shadow still moves, so a lost bag does not stop the other one.
  EXPECT_EQ(PlayerShadow().x, 1);
  // Null is a valid argument and means that nothing is followed.
  shadows->SetBagShadow(nullptr);
  run.StepFrame();
  EXPECT_EQ(BagShadow().x, 5);
}

TEST_F(ShadowTest, ManagerWithoutShadowChildrenLogsAndSkips) {
  auto& bare = scene->CreateObject("bareShadows");
  auto& m = bare.AddComponent<ShadowManager>();
  run.StepFrames(2);
  EXPECT_FALSE(m.playerShadow);
  EXPECT_TRUE(engine::Log::Contains("ShadowManager: shadow child 0 is missing"));
}

TEST_F(ShadowTest, SingleShadowKeepsItsHeightAndDepth) {
  auto& lone = scene->CreateObject("loneShadow");
  lone.transform().SetPosition({0, -4, 2});
  auto& follow = lone.AddComponent<Shadow>();
  // The target is given by object name rather than by pointer.
  follow.objectToFollow = "Bag";
  bag->transform().SetPosition({7, 3, 0});
  run.StepFrames(2);
  EXPECT_EQ(lone.transform().position(), (engine::Vec3{7, -4, 2}));
}

TEST_F(ShadowTest, WeightedPickKeepsItsShares) {
  auto& pick = scene->CreateObject("randomProb").AddComponent<RandomProb>();
  std::vector<int> counts(4, 0);
  // The weights add up to 100, so over 10000 draws a weight of 50 should come up about 5000 times.
  // The tolerance of 200 is four standard deviations for that share and wider still for the
  // smaller ones.
  for (int i = 0; i < 10000; ++i) ++counts[static_cast<int>(pick.Choose({50, 25, 20, 5}))];
  const std::vector<int> expected = {5000, 2500, 2000, 500};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(counts[i], expected[i], 200) << "index " << i;
  // With no weights there is no index to return, so the answer is -1.
  EXPECT_EQ(pick.Choose({}), -1);
  world.random().ScriptFloats({1.0f});  // the top of the range falls past every weight
  EXPECT_EQ(pick.Choose({1, 1}), 1);
}

TEST_F(ShadowTest, BouncePathAfterOneSecond) {
  auto& bounce = scene->CreateObject("bounce").AddComponent<TestBounce>();
  run.StepSeconds(1.0);
  const engine::Vec3 p = bounce.transform().localPosition();
  EXPECT_NEAR(p.x, 22, 0.2);
  // The height is recomputed from the component's own index, which allows a tight tolerance. The
  // index itself may be off by about one frame, 1/60 = 0.017.
  EXPECT_NEAR(p.y, std::fabs(5 * std::sin(bounce.index * 5)) - 4, 1e-4);
  EXPECT_NEAR(bounce.index, 1, 0.02);
}

}  // namespace
