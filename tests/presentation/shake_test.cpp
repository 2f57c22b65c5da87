/*
 * Follows a camera shake from its first offset to its return to rest. The shaker is a separate
 * service object that moves the camera's local position, so the tests start shakes, step time and
 * compare the camera with the rest position. Shakes may overlap, and the camera must still end
 * where it stood before the first.
 */
#include <cmath>

#include "common/scene_names.h"
#include "engine/platform/random.h"
#include "presentation/camera_shake.h"
#include "services_fixture.h"

namespace {

struct ShakeTest : ServicesTest {
  CameraShake* shaker = nullptr;
  engine::Object* camera = nullptr;
  const engine::Vec3 rest{0, 0, -10};
  void SetUp() override {
    ServicesTest::SetUp();
    Load([&](engine::Scene& s) {
      auto& rig = s.CreateObject("CameraDolly");
      camera = &s.CreateObject(std::string(SceneName::kMainCamera), &rig.transform());
      camera->transform().SetLocalPosition(rest);
      shaker = &s.CreateObject(std::string(SceneName::kCameraShake)).AddComponent<CameraShake>();
    });
  }
  // The rest position has x = y = 0, so the local position is itself the offset; the larger axis
  // is what the magnitude bounds.
  float Offset() const {
    const engine::Vec3 p = camera->transform().localPosition();
    return std::fmax(std::fabs(p.x), std::fabs(p.y));
  }
};

TEST_F(ShakeTest, FullSizeForThreeQuartersThenSettlesOnItsRest) {
  // A draw of 1 maps to +0.2 and a draw of 0 to -0.2, and the offset is applied within the Shake
  // call.
  world.random().ScriptFloats({1, 0});  // the first offset at the very corner of the full size
  shaker->Shake(0.2f, 0.4f);
  EXPECT_FLOAT_EQ(camera->transform().localPosition().x, 0.2f);
  EXPECT_FLOAT_EQ(camera->transform().localPosition().y, -0.2f);
  EXPECT_EQ(camera->transform().localPosition().z, rest.z);
  // Past three quarters the bound shrinks: at 0.35 s it is half the magnitude.
  run.StepSeconds(0.35);
  EXPECT_LE(Offset(), 0.1f + 1e-4f);
  run.StepSeconds(0.1);
  EXPECT_EQ(camera->transform().localPosition(), rest);
  EXPECT_EQ(shaker->runningShakes(), 0);
}

// On one time line the shakes run 0 to 0.4 s, 0.1 to 0.2 s and 0.25 to 0.85 s. The checks fall at
// 0.25, 0.55 and 0.95 s.
TEST_F(ShakeTest, OverlappingShakesEndOnTheFirstRestPosition) {
  shaker->Shake(0.3f, 0.4f);
  run.StepSeconds(0.1);
  // The next shake must start from a displaced camera, or it could not show that the rest position
  // is kept.
  ASSERT_NE(camera->transform().localPosition(), rest);
  shaker->Shake(0.2f, 0.1f);  // ends first, while the long one still runs
  run.StepSeconds(0.15);
  EXPECT_EQ(shaker->restPosition(), rest);
  EXPECT_EQ(shaker->runningShakes(), 1);
  shaker->Shake(0.1f, 0.6f);  // outlives the first one
  run.StepSeconds(0.3);
  EXPECT_EQ(shaker->runningShakes(), 1);
  run.StepSeconds(0.4);
  EXPECT_EQ(shaker->runningShakes(), 0);
  EXPECT_EQ(camera->transform().localPosition(), rest);
}

TEST_F(ShakeTest, HitStopHoldsTheClockButNotTheOffsets) {
  shaker->Shake(0.2f, 0.2f);
  clock().SetTimeScale(0);
  run.StepSeconds(1.0);
  EXPECT_EQ(shaker->runningShakes(), 1);
  clock().SetTimeScale(1);
  run.StepSeconds(0.25);
  EXPECT_EQ(camera->transform().localPosition(), rest);
}

TEST_F(ShakeTest, ZeroDurationLeavesTheCameraInPlace) {
  shaker->Shake(0.5f, 0);
  EXPECT_EQ(camera->transform().localPosition(), rest);
  EXPECT_EQ(shaker->runningShakes(), 0);
}

TEST_F(ShakeTest, DeactivatingTheServiceSettlesTheCamera) {
  shaker->Shake(0.3f, 1.0f);
  run.StepFrames(3);
  // No frame is stepped afterwards: the camera has to be back at once.
  shaker->gameObject().SetActive(false);
  EXPECT_EQ(camera->transform().localPosition(), rest);
}

}  // namespace
