/*
 * Builds an object pooler on an otherwise empty scene and checks how it hands out, refuses and
 * takes back objects. A taken object still counts as free until the caller activates it, and a
 * shown one switches off again after half a second of game time. When its objects are all active,
 * a pool either makes another or gives null, depending on its grow flag.
 */
#include <string>
#include <vector>

#include "presentation/object_pooler.h"
#include "presentation/pool_destroyer.h"
#include "presentation/pool_destroyer_hits.h"
#include "services_fixture.h"

namespace {

// Puts a PoolDestroyer on the template; the tests that wait for a spark to come back depend on it.
engine::Prefab Pooled(const std::string& name) {
  return ServicesTest::Template(name, [](engine::Object& o) { o.AddComponent<PoolDestroyer>(); });
}

struct PoolsTest : ServicesTest {
  ObjectPooler* pooler = nullptr;

  // Sets templates and grow flags while the scene is being built, before the pooler fills its
  // pools from them. One value drives all the flags.
  void Build(bool grow) {
    Load([&](engine::Scene& s) {
      auto& p = s.CreateObject("Pools").AddComponent<ObjectPooler>();
      p.pooledObject = Pooled("parrySpark");
      p.pooledSmokePuff = Pooled("hitPuff");
      p.pooledBlockFx = Pooled("blockFx");
      p.pooledStoneHurtsFx = Pooled("stoneHurt");
      p.bagHitPrefab = Template("hitMarker", [](engine::Object& o) { o.AddComponent<PoolDestroyerHits>(); });
      p.willGrow = p.willGrow2 = p.willGrow3 = p.willGrowStones = p.willGrow4 = grow;
      pooler = &p;
    });
  }
  // Takes and activates `n` objects of a pool; returns how many came.
  int TakeAndShow(int type, int n) {
    int got = 0;
    for (int i = 0; i < n; ++i) {
      engine::Object* o = pooler->GetPooledObject(type);
      if (o == nullptr) continue;
      // Without this the next request would return the same object again, and the count would say
      // nothing about the pool's size.
      o->SetActive(true);
      ++got;
    }
    return got;
  }
};

// A pool's type code and the number of objects it starts with.
struct PoolCase {
  int type;
  int made;
};
const std::vector<PoolCase> kPools = {{1, 3}, {2, 4}, {3, 3}, {4, 4}};

TEST_F(PoolsTest, ExhaustedPoolsGrowOnlyWhenAllowed) {
  for (bool grow : {true, false}) {
    Build(grow);
    for (const PoolCase& c : kPools) {
      SCOPED_TRACE("pool " + std::to_string(c.type) + (grow ? " growing" : " fixed"));
      // Asks for two more than the pool starts with: pool 1 starts with 3, so it yields 5 when
      // growing and 3 when fixed.
      EXPECT_EQ(TakeAndShow(c.type, c.made + 2), grow ? c.made + 2 : c.made);
    }
    EXPECT_EQ(pooler->pooledObjects.size(), grow ? 5u : 3u);
    EXPECT_EQ(pooler->pooledStoneFxs.size(), grow ? 6u : 4u);
    if (!grow) {
      EXPECT_TRUE(engine::Log::Contains("ObjectPooler: pool 1 has no free object"));
    }
  }
}

TEST_F(PoolsTest, UnknownPoolTypesGiveNothing) {
  Build(true);
  // Growth is on, so null here means an unknown type and not an exhausted pool.
  for (int type : {0, 5, -1}) EXPECT_EQ(pooler->GetPooledObject(type), nullptr) << type;
  EXPECT_EQ(pooler->GetPooledHitPref(2), nullptr);
  EXPECT_NE(pooler->GetPooledHitPref(1), nullptr);
}

TEST_F(PoolsTest, ShownObjectReturnsAfterHalfASecondOfGameTime) {
  Build(false);
  engine::Object* spark = pooler->GetPooledObject(ObjectPooler::kParrySparks);
  ASSERT_NE(spark, nullptr);
  EXPECT_FALSE(spark->activeSelf());  // taken objects stay free until the caller shows them
  EXPECT_EQ(pooler->GetPooledObject(ObjectPooler::kParrySparks), spark);
  spark->SetActive(true);
  // Game time adds up to 0.25 s, then nothing during the stopped second, then 0.45 s with the
  // spark still shown, then 0.55 s, past the half second.
  run.StepSeconds(0.25);
  clock().SetTimeScale(0);  // a hit-stop holds the return timer
  run.StepSeconds(1.0);
  EXPECT_TRUE(spark->activeSelf());
  clock().SetTimeScale(1);
  run.StepSeconds(0.2);
  EXPECT_TRUE(spark->activeSelf());
  run.StepSeconds(0.1);
  EXPECT_FALSE(spark->activeSelf());
  EXPECT_EQ(pooler->GetPooledObject(ObjectPooler::kParrySparks), spark);
}

TEST_F(PoolsTest, HitMarkersUseTheirOwnPool) {
  Build(false);
  EXPECT_EQ(pooler->pooledHitPrefabs.size(), 2u);
  for (int i = 0; i < 2; ++i) pooler->GetPooledHitPref(1)->SetActive(true);
  EXPECT_EQ(pooler->GetPooledHitPref(1), nullptr);
  run.StepSeconds(0.6);
  EXPECT_NE(pooler->GetPooledHitPref(1), nullptr);
}

}  // namespace
