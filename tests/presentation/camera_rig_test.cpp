/*
 * Checks how the camera rig glides between stages, zooms, shifts its wall boundary and switches
 * the scan lines. The tests call the rig directly and then step the headless world, because glides
 * and zooms go on over later frames. Distances come from the two stage markers, which the fighter
 * normally carries forward, so the tests move them by hand between glides. The last tests cover
 * the tagged child lookup and a rig built without its markers and boundary.
 */
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "fight_services_fixture.h"
#include "presentation/helper.h"
#include "presentation/scanlines_effect.h"

namespace {

struct CameraRigTest : FightServicesTest {
  engine::Object* startMarker() const { return world.Find(SceneName::kStartMarker); }
  engine::Object* endMarker() const { return world.Find(SceneName::kEndMarker); }
  float CameraSize() const { return camera->GetComponent<engine::Camera>()->orthographicSize; }
  float BoundaryX() const { return rig->wallBoundaryDrops->offset.x; }
  // Steps until the running zoom ends; returns the number of size steps it took.
  int ZoomSteps() {
    // Only frames that change zoomSize are counted, so idle frames between two steps do not
    // matter. The cap of 100 ends the loop if a zoom never finishes, and the caller's step count
    // then fails.
    int steps = 1;  // the first step is taken inside the call
    while (rig->zooming() && steps < 100) {
      const float before = rig->zoomSize;
      run.StepFrame();
      if (rig->zoomSize != before) ++steps;
    }
    return steps;
  }
  // What the fighter's dash does to the markers once it has reached the next stage.
  void FighterAdvancesMarkers() {
    // Both markers shift by the same 13.3, one stage, so the distance between them stays the same
    // for the next move.
    for (engine::Object* m : {startMarker(), endMarker()}) m->transform().Translate({13.3f, 0, 0});
  }
};

TEST_F(CameraRigTest, RigIsWiredToTheNamedMarkersAndBoundary) {
  EXPECT_EQ(rig->startMarker.get(), startMarker());
  EXPECT_EQ(rig->endMarker.get(), endMarker());
  ASSERT_TRUE(rig->wallBoundaryDrops);
  EXPECT_EQ(rig->wallBoundaryDrops->size, (engine::Vec2{1, 20}));
  EXPECT_EQ(camera->transform().localPosition(), (engine::Vec3{0, 0, -10}));
  EXPECT_FLOAT_EQ(CameraSize(), 8.8f);
  // The effects object hangs under the rig, so sparks travel with the view when the stage changes.
  EXPECT_EQ(world.Find(SceneName::kFXManager)->transform().parent(), &rig->transform());
}

// Moving the markers after the call must not change the glide under way: it still lands on exactly
// 13.3. At 20 units per second that takes 0.665 s, so 0.8 s is enough.
TEST_F(CameraRigTest, StageMoveReadsTheMarkersAtTheCallAndStopsTheFighter) {
  rig->moveCameraToMarker();
  EXPECT_EQ(player->calls, std::vector<std::string>{"MovePlayer3"});
  FighterAdvancesMarkers();  // too late for this move
  run.StepSeconds(0.8);
  EXPECT_EQ(rig->transform().position(), (engine::Vec3{13.3f, 0, 0}));
}

// The markers have to advance between the two calls, as the fighter's dash would do. The rig then
// stands at 13.3 + 13.3 = 26.6, and a spark at its usual 1.4 offset appears at 28.0, which shows
// the effects came along.
TEST_F(CameraRigTest, TwoWallBreaksMoveTheViewTwoStages) {
  rig->moveCameraToMarker();
  run.StepSeconds(0.8);
  FighterAdvancesMarkers();
  rig->moveCameraToMarker();
  run.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(rig->transform().position().x, 26.6f);
  fx->HitSpark(1);
  EXPECT_FLOAT_EQ(ShownOne(pools->pooledSmokePuffs)->transform().position().x, 26.6f + 1.4f);
}

// Each step is 0.1. From 8.8, 20 steps out reach about 10.8, and the expected 10.800008 is the
// rounding error that float addition piles up. Zooming in then takes 21 steps to 8.7, one step
// below the starting size, so the next zoom out needs 21 as well. Double arithmetic or a computed
// end value would miss these figures.
TEST_F(CameraRigTest, ZoomsStepInSinglePrecision) {
  rig->zoomOutCamera();
  EXPECT_EQ(ZoomSteps(), 20);
  EXPECT_FLOAT_EQ(rig->zoomSize, 10.800008f);
  EXPECT_EQ(CameraSize(), rig->zoomSize);
  rig->zoomInCamera();
  EXPECT_EQ(ZoomSteps(), 21);
  EXPECT_FLOAT_EQ(rig->zoomSize, 8.7f);
  rig->zoomOutCamera();
  EXPECT_EQ(ZoomSteps(), 21);
  EXPECT_FLOAT_EQ(rig->zoomSize, 10.800008f);
}

// At the starting size of 8.8 a zoom in still takes one step, down to 8.7, before it ends.
TEST_F(CameraRigTest, ZoomInFromTheLowerBoundStepsOnce) {
  rig->zoomInCamera();
  EXPECT_EQ(ZoomSteps(), 1);
  EXPECT_FLOAT_EQ(rig->zoomSize, 8.7f);
}

// The boundary offset depends on the zoom state, not on the number of calls, so repeated zoom outs
// must not add up. The zoom in arrives while the second zoom out is still running; if both kept
// going, the size would not settle below 8.8.
TEST_F(CameraRigTest, OppositeZoomsEndAndTheBoundaryFollowsTheZoomState) {
  const float base = BoundaryX();
  rig->zoomOutCamera();
  run.StepFrames(5);
  rig->zoomOutCamera();
  EXPECT_EQ(BoundaryX(), base - 1);  // two zoom outs in a row: still one unit in
  run.StepFrames(3);
  rig->zoomInCamera();  // stops the zoom out
  run.StepFrames(60);
  EXPECT_FALSE(rig->zooming());
  EXPECT_LT(rig->zoomSize, 8.8f);
  EXPECT_EQ(BoundaryX(), base);
}

// Start is called again by hand after each change, since that is where the rig reads the setting.
// The second change shows that Start also switches the effect off, not just on.
TEST_F(CameraRigTest, ScanLinesFollowTheSetting) {
  auto* effect = camera->GetComponent<ScanlinesEffect>();
  EXPECT_FALSE(effect->enabled());  // the key is absent
  world.prefs().SetInt(MoveCam::kScanLinesKey, 1);
  rig->Start();
  EXPECT_TRUE(effect->enabled());
  world.prefs().SetInt(MoveCam::kScanLinesKey, 0);
  rig->Start();
  EXPECT_FALSE(effect->enabled());
}

// The grandchild has both the tag and the collider throughout, yet is not found. The child is
// found only once it has both, so a tagged child without the component gives null.
TEST_F(CameraRigTest, ComponentInChildWithTagLooksOnlyAtDirectChildren) {
  auto& parent = scene->CreateObject("parent");
  auto& child = scene->CreateObject("child", &parent.transform());
  auto& grandchild = scene->CreateObject("grandchild", &child.transform());
  grandchild.tag = "wallBoundary";
  grandchild.AddComponent<engine::BoxCollider2D>();
  EXPECT_EQ(Helper::FindComponentInChildWithTag<engine::BoxCollider2D>(parent, "wallBoundary"), nullptr);
  child.tag = "wallBoundary";
  EXPECT_EQ(Helper::FindComponentInChildWithTag<engine::BoxCollider2D>(parent, "wallBoundary"), nullptr);
  child.AddComponent<engine::BoxCollider2D>();
  EXPECT_NE(Helper::FindComponentInChildWithTag<engine::BoxCollider2D>(parent, "wallBoundary"), nullptr);
}

// The bare rig gets one frame before it is used. Both calls must then log and return without
// moving it, which the unchanged position confirms after 30 more frames.
TEST_F(CameraRigTest, RigWithoutBoundaryOrMarkersLogsAndSkips) {
  auto& bare = scene->CreateObject("bareRig").AddComponent<MoveCam>();
  run.StepFrame();
  bare.zoomOutCamera();
  bare.moveCameraToMarker();
  run.StepFrames(30);
  EXPECT_TRUE(engine::Log::Contains("MoveCam: no wall boundary under the rig"));
  EXPECT_TRUE(engine::Log::Contains("MoveCam: stage markers or the tween service missing"));
  EXPECT_EQ(bare.transform().position(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
