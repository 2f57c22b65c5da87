// A fighter scene with pieces missing: no jump markers, no movement service, no bag, no HUD hub,
// a slider without its children. Every jump and break still runs to its end with a log line.
#include <gtest/gtest.h>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "tests/fighter/normals_fixture.h"

namespace {

// One fighter goes through every move in turn, so each block raises the gate flags its next move
// needs instead of relying on the previous move to have given them back.
TEST(JumpsGuardTest, EveryMoveRunsThroughAThinScene) {
  engine::Log::Clear();
  NormalsFixture f({.withBag = false, .withTouchZones = true});
  Player& p = f.player();
  const engine::Vec3 before = p.transform().position();
  p.ableToJump = true;
  p.Jump2();
  // At sixty frames a second this is 1.5 s, well past the 0.84 s the two jump legs take.
  f.StepFrames(90);
  EXPECT_FALSE(p.jumping) << "the landing runs without its legs";
  EXPECT_TRUE(engine::Log::Contains("a jump marker is missing"));
  EXPECT_FLOAT_EQ(p.transform().position().y, before.y);

  p.ableToShortJump = p.ableToDuck = p.ableToRoll = true;
  p.ShortJump();
  f.StepFrames(60);
  p.OTGFromShortJump();
  f.StepFrames(60);
  p.ableToDuck = true;
  p.Duck();
  // Raised by hand so that the duck ends within ten frames, without waiting for its clip's event.
  p.endDuck = true;
  f.StepFrames(10);
  p.ableToRoll = true;
  p.KipUp();
  f.StepFrames(60);
  p.StartRoutine(p.JumpingPunchCor());
  p.StartRoutine(p.JumpKickCor());
  f.StepFrames(60);
  EXPECT_FALSE(p.duringShortJump || p.doingOTG || p.ducking || p.kippingUp || p.doingJP || p.doingJK);

  p.controlsBool = true;
  p.BullehPaRhythmBreak();
  f.StepFrames(120);  // the dial runs out
  EXPECT_TRUE(p.ableToLP && p.ableToJump);
  p.DemonRhythmBreak();
  f.StepFrames(120);
  // Thirty calls, codes 0 to 5 with grades -1 to 3. Nothing is asserted after them; the sweep
  // shows that each pair returns.
  for (int code = 0; code <= 5; ++code) {
    for (int grade = -1; grade <= 3; ++grade) p.TimedAttack(grade, code);
  }
  p.objToSpawnForRB = 2;
  p.fireBallRB = {};
  p.BullehPaRBTimeToSpawnObj();
  // The log was cleared once at the top, so these lines may come from any step above.
  EXPECT_TRUE(engine::Log::Contains("no rhythm-break fireball template"));
  EXPECT_TRUE(engine::Log::Contains("no UIManager for the rhythm-break buttons"));
}

TEST(JumpsGuardTest, ASliderWithoutItsChildrenGradesNothing) {
  engine::Log::Clear();
  engine::World world;
  engine::HeadlessRunner run{world};
  ActiveBusass* slider = nullptr;
  world.LoadSceneNow(0, "bare slider", [&](engine::Scene& scene) {
    slider = &scene.CreateObject("ActiveBusass").AddComponent<ActiveBusass>();
  });
  // Logged by the load itself, before any activation.
  EXPECT_TRUE(engine::Log::Contains("ActiveBusass: no slider found"));
  // The last key is deliberately unknown and must come through the same calls as the four before
  // it.
  for (const char* key : {"BULLEHPA", "DEMON", "TRIPLEKICK", "360KICK", "nonsense"}) {
    slider->ActivateSlider(key);
    run.StepFrames(2);
    slider->GetPress();
    slider->TurnColliderOn(true);
    run.StepFrames(30);
  }
  slider->VisualRepresentaysh(0);
  run.StepSeconds(4);
  EXPECT_FALSE(slider->sliderActive || slider->startTimer);
  EXPECT_TRUE(engine::Log::Contains("no tap box to switch"));
}

}  // namespace
