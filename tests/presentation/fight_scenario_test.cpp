#include <cstddef>
#include <string>

#include "engine/platform/random.h"
#include "fight_services_fixture.h"

namespace {

// A minute of fight time against the bag's anchors: strikes every quarter second, hit-stops from
// both services, overlapping shakes, zooms both ways and two stage moves, with pool growth off.
struct FightScenarioTest : FightServicesTest {
  const engine::Vec3 cameraRest{0, 0, -10};
  int stageMoves = 0;
  double glideEndsAt = -1;

  // A scheduled beat: fires whenever fight time passes its next time.
  struct Beat {
    double every;
    double next;
    bool Due(double now) {
      if (now < next) return false;
      next += every;
      return true;
    }
  };

  void Strike() {
    const int code = world.random().Range(1, 5);
    switch (world.random().Range(0, 4)) {
      case 0:
        fx->HitSpark(code);
        break;
      case 1:
        fx->BlockSpark(code);
        break;
      case 2:
        fx->ParrySpark(code - 1);
        break;
      default:
        fx->stoned = !fx->stoned;
        fx->HitSpark(code);
        break;
    }
    if (auto* marker = pools->GetPooledHitPref(1)) marker->SetActive(true);
  }

  void StageMove(double now) {
    rig->moveCameraToMarker();
    glideEndsAt = now + 1.0;  // 13.3 units at 20 per second take 0.665 s
  }

  void CheckStageLanding() {
    ++stageMoves;
    EXPECT_EQ(rig->transform().position().x, 13.3f * static_cast<float>(stageMoves))
        << "stage move " << stageMoves;
    // The fighter's dash then moves both markers one stage on.
    for (auto name : {SceneName::kStartMarker, SceneName::kEndMarker}) {
      world.Find(name)->transform().Translate({13.3f, 0, 0});
    }
    glideEndsAt = -1;
  }

  void CheckFrame() {
    for (const auto& o : scene->objects()) {
      ASSERT_TRUE(o->transform().position().isFinite()) << o->name;
    }
    ASSERT_LE(pools->pooledObjects.size(), 3u);
    ASSERT_LE(pools->pooledSmokePuffs.size(), 4u);
    ASSERT_LE(pools->pooledBlockFxs.size(), 3u);
    ASSERT_LE(pools->pooledStoneFxs.size(), 4u);
    ASSERT_LE(pools->pooledHitPrefabs.size(), 2u);
    if (shaker->runningShakes() == 0) {
      ASSERT_EQ(camera->transform().localPosition(), cameraRest);
    }
  }
};

TEST_F(FightScenarioTest, MinuteOfStrikesKeepsTheViewExactAndThePoolsBounded) {
  StopGrowth();
  Beat strikes{0.25, 0}, freezes{1.0, 0.5}, otherFreezes{2.3, 1.1}, shakes{0.7, 0.2}, clashes{5.5, 3};
  bool zoomedOutOnce = false, zoomedInOnce = false, quickPair = false;
  const double start = clock().time;
  for (std::size_t frame = 0; frame < 20000; ++frame) {
    const double now = clock().time - start;
    if (now >= 60) break;
    if (strikes.Due(now)) Strike();
    if (freezes.Due(now)) fx->FreezeFrame(0.1f);
    if (otherFreezes.Due(now)) freezer->FreezeFrame(0.2f);
    if (shakes.Due(now)) shaker->Shake(0.2f, 0.5f);  // longer than the beat: shakes overlap
    if (clashes.Due(now)) fx->ClashSpark();
    if (!zoomedOutOnce && now >= 10) zoomedOutOnce = (rig->zoomOutCamera(), true);
    if (!zoomedInOnce && now >= 20) zoomedInOnce = (rig->zoomInCamera(), true);
    if (!quickPair && now >= 40) {
      rig->zoomOutCamera();
      rig->zoomInCamera();
      quickPair = true;
    }
    if ((stageMoves == 0 && glideEndsAt < 0 && now >= 15) ||
        (stageMoves == 1 && glideEndsAt < 0 && now >= 35)) {
      StageMove(now);
    }
    if (glideEndsAt >= 0 && now >= glideEndsAt) CheckStageLanding();
    run.StepFrame();
    CheckFrame();
    if (HasFatalFailure()) return;
  }
  EXPECT_GE(clock().time - start, 60);
  EXPECT_EQ(stageMoves, 2);
  EXPECT_FALSE(rig->zooming());
  run.StepSeconds(1.0);  // let the last shake and hit-stop run out
  EXPECT_EQ(shaker->runningShakes(), 0);
  EXPECT_EQ(camera->transform().localPosition(), cameraRest);
  EXPECT_EQ(clock().timeScale(), 1);
}

}  // namespace
