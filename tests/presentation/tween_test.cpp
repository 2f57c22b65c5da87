/*
 * Checks moves and turns that run as routines on a service object and change another object's
 * transform. A routine takes its first step inside StartRoutine and one more per frame, and it
 * ends one resume after arriving. Tests therefore step a frame beforehand where the last frame's
 * time matters, then count frames or watch the handle. Moves without a usable duration, a stopped
 * clock and a destroyed target are covered as well.
 */
#include <cmath>
#include <string>
#include <vector>

#include "presentation/move_object.h"
#include "services_fixture.h"

namespace {

struct TweenTest : ServicesTest {
  MoveObject* mover = nullptr;
  engine::Object* box = nullptr;
  void SetUp() override {
    ServicesTest::SetUp();
    Load([&](engine::Scene& s) {
      mover = &s.CreateObject("Services").AddComponent<MoveObject>();
      box = &s.CreateObject("box");
    });
  }
  // Runs the move on the service and returns the frames until it has ended (-1 past `limit`).
  int FramesToEnd(engine::Vec3 from, engine::Vec3 to, float value, MoveType type, int limit = 600) {
    // The routine has already taken one step when this returns.
    engine::RoutineHandle h =
        mover->StartRoutine(mover->Translation(box->transform(), from, to, value, type));
    for (int frames = 0; frames <= limit; ++frames) {
      // Tested before stepping, so 0 would mean that the move ended within the call. The default
      // limit of 600 frames is 10 s at 1/60 s.
      if (!h.running()) return frames;
      EXPECT_TRUE(box->transform().position().isFinite());
      run.StepFrame();
    }
    return -1;
  }
};

TEST_F(TweenTest, StageSlotAtSpeedTwentyTakesItsTimeAndLandsExactly) {
  const engine::Vec3 from{13.3f, 0, 0}, to{26.6f, 0, 0};
  run.StepFrame();  // the first step, taken in the call, adds the last frame's time
  // 13.3 / 20 = 0.665 s: t reaches 1 in the 40th frame, the move ends on the next resume.
  EXPECT_EQ(FramesToEnd(from, to, 20, MoveType::Speed), 40);
  // Exact equality holds only because the last step lands on the end point itself rather than on a
  // rounded blend.
  EXPECT_EQ(box->transform().position(), to);
}

struct UntimedCase {
  std::string name;
  engine::Vec3 from, to;
  // Seconds for MoveType::Time, units per second for MoveType::Speed.
  float value;
  MoveType type;
  float timeScale;
};

TEST_F(TweenTest, UntimedMovesLandInTheirFirstStepAndEndNextFrame) {
  // None of these gives a positive duration: the time is zero or negative, the distance is zero,
  // or the speed is 0 or NaN. The move must then skip the blend, where dividing by such a duration
  // would yield no usable position.
  const std::vector<UntimedCase> cases = {
      {"Time 0", {0, 0, 0}, {5, 1, 0}, 0, MoveType::Time, 1},
      {"equal points", {2, 2, 0}, {2, 2, 0}, 20, MoveType::Speed, 1},
      {"equal points at time scale 0", {2, 2, 0}, {2, 2, 0}, 20, MoveType::Speed, 0},
      {"Speed 0", {0, 0, 0}, {13.3f, 0, 0}, 0, MoveType::Speed, 1},
      {"negative time", {0, 0, 0}, {1, 0, 0}, -1, MoveType::Time, 1},
      {"NaN speed", {0, 0, 0}, {1, 0, 0}, NAN, MoveType::Speed, 1},
  };
  for (const UntimedCase& c : cases) {
    SCOPED_TRACE(c.name);
    clock().SetTimeScale(c.timeScale);
    // Makes the new time scale count in the frame time that the first step reads.
    run.StepFrame();
    // Parks the box away from each end point, so that being there afterwards proves the first step
    // wrote it.
    box->transform().SetPosition({-9, -9, 0});
    engine::RoutineHandle h =
        mover->StartRoutine(mover->Translation(box->transform(), c.from, c.to, c.value, c.type));
    EXPECT_EQ(box->transform().position(), c.to);
    EXPECT_TRUE(h.running());
    run.StepFrame();
    EXPECT_FALSE(h.running());
  }
}

TEST_F(TweenTest, MoveStartedInAHitStopWaitsForTimeToRun) {
  clock().SetTimeScale(0);
  // The first step adds the last frame's time, so that frame must already have run at scale 0.
  run.StepFrame();
  engine::RoutineHandle h =
      mover->StartRoutine(mover->Translation(box->transform(), {0, 0, 0}, {4, 0, 0}, 0.5f, MoveType::Time));
  run.StepFrames(30);
  EXPECT_TRUE(h.running());
  EXPECT_EQ(box->transform().position(), (engine::Vec3{0, 0, 0}));
  clock().SetTimeScale(1);
  run.StepSeconds(0.6);
  EXPECT_FALSE(h.running());
  EXPECT_EQ(box->transform().position(), (engine::Vec3{4, 0, 0}));
}

TEST_F(TweenTest, MoveStopsWhenItsObjectIsGone) {
  engine::RoutineHandle h =
      mover->StartRoutine(mover->Translation(box->transform(), {0, 0, 0}, {4, 0, 0}, 1, MoveType::Time));
  world.Destroy(*box);
  run.StepFrames(2);
  EXPECT_FALSE(h.running());
}

TEST_F(TweenTest, OffsetAndTargetFormsStartFromTheCurrentPosition) {
  box->transform().SetPosition({1, 1, 0});
  // The offset form adds to the current position: (1, 1, 0) + (2, 0, 0) = (3, 1, 0). TranslateTo
  // below takes an absolute target instead.
  mover->StartRoutine(mover->Translation(box->transform(), engine::Vec3{2, 0, 0}, 0.1f, MoveType::Time));
  run.StepSeconds(0.2);
  EXPECT_EQ(box->transform().position(), (engine::Vec3{3, 1, 0}));
  mover->StartRoutine(mover->TranslateTo(box->transform(), {0, 5, 0}, 0.1f, MoveType::Time));
  run.StepSeconds(0.2);
  EXPECT_EQ(box->transform().position(), (engine::Vec3{0, 5, 0}));
}

TEST_F(TweenTest, SecondInstanceIsIgnored) {
  auto& second = scene->CreateObject("Services2").AddComponent<MoveObject>();
  (void)second;
  // The static pointer stays with the first instance; the later one only logs.
  EXPECT_EQ(MoveObject::use, mover);
  EXPECT_TRUE(engine::Log::Contains("Only one instance of the MoveObject script in a scene is allowed"));
}

}  // namespace

namespace {

// The angles are added to the starting rotation, so 10 + 80 ends at 90. The 0.5 s are 30 frames,
// and after 16 steps the angle is 10 + 80 * 16 / 30 = 52.67.
TEST_F(TweenTest, RotationTurnsByTheAnglesOverItsTimeAndAtOnceWhenUntimed) {
  box->transform().SetEulerAngles({0, 0, 10});
  run.StepFrame();
  engine::RoutineHandle h = mover->StartRoutine(mover->Rotation(box->transform(), {0, 0, 80}, 0.5f));
  run.StepFrames(15);  // the first step, in the call, already took one frame's time
  EXPECT_TRUE(h.running());
  const float t = 16.0f / 30.0f;
  // A spherical blend about one axis turns at an even pace.
  EXPECT_NEAR(box->transform().eulerAngles().z, 10.0f + 80.0f * t, 1e-2f);
  // Brings the total to 36 steps, past the 30 that the turn needs.
  run.StepFrames(20);
  EXPECT_FALSE(h.running());
  EXPECT_NEAR(box->transform().eulerAngles().z, 90.0f, 1e-3f);

  box->transform().SetEulerAngles({0, 0, 0});
  // A time of 0 turns the box fully inside the call, and the routine ends on the next frame, as
  // untimed moves do.
  h = mover->StartRoutine(mover->Rotation(box->transform(), {0, 180, 0}, 0));
  EXPECT_TRUE(box->transform().mirroredX());  // turned in its first step
  run.StepFrame();
  EXPECT_FALSE(h.running());
}

}  // namespace
