// A fighter scene without HUD, bag, slider, effects, sound, templates or held object: every
// special and meter move still runs to its end, with log lines in place of the missing pieces.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "fighter/player.h"
#include "tests/fighter/fighter_fixture.h"

namespace {

// The moves run on a fighter stripped of its hub and bag, and the final checks ask for two things:
// flags that are back at rest, and a log line for each of four missing pieces.
TEST(SpecialsGuardTest, AFighterWithoutItsSceneRunsEverySpecialAndMeterMove) {
  FighterSceneOptions options;
  options.withHub = false;
  options.withBag = false;
  FighterFixture f(options);
  f.ReadyToFight();
  Player& p = f.player();
  // With the list empty, the catch's request for sprite 4 has to take the logged path.
  p.throwableSprites.clear();
  // Clearing here keeps lines from the set-up out of the checks at the end.
  engine::Log::Clear();
  p.exMeter = 300;
  p.GainMeter(1);
  p.UpdateExBar();
  p.YinYang();
  f.runner().StepSeconds(3);
  p.exMeter = 200;
  p.YinYang();
  f.runner().StepSeconds(1.5);
  p.CatchNThrow();
  f.runner().StepSeconds(1.5);
  // From here down to the demon no frame is stepped, so the moves overlap.
  p.StunAtk();
  p.StartRoutine(p.DoInstantDP());
  p.DoInstantDP2();
  p.StartRoutine(p.DPFollowUp());
  p.StartRoutine(p.Windmill());
  p.StartRoutine(p.WindmillSu());
  p.TwistDodge();
  p.StartRoutine(p.TwistDodgeKickFollowup());
  p.StartRoutine(p.SweepFromTwist());
  p.StartRoutine(p.RisingPCor());
  p.SuccesfullGrab620();
  p.exMeter = 100;
  p.BullehPa();
  p.SpawnFireball();
  p.ThrowFightStick();
  p.ThrowObject();
  p.ThrowBallObject();
  p.StartRoutine(p.ThrowFBCor(2));
  p.RC();
  p.Demon();
  // 0 and 9 lie just outside the finisher's hits 1 to 8.
  for (int i = 0; i <= 9; ++i) p.DemonHits(i);
  p.recordingDemon = true;
  p.StartRoutine(p.CheckDemonInputs());
  // Writing the finished code directly lets the running check find it on a later frame.
  p.demonInputArrayNr = 1677;
  f.runner().StepSeconds(4);
  p.recordingDemon = false;
  f.runner().StepSeconds(1);
  EXPECT_FALSE(p.doingSuper);
  EXPECT_FALSE(p.doingSpecial);
  EXPECT_TRUE(p.ableToLP);
  EXPECT_TRUE(engine::Log::Contains("Player: no bag for the hurt speed"));
  EXPECT_TRUE(engine::Log::Contains("Player: no throwable sprite 4"));
  EXPECT_TRUE(engine::Log::Contains("Player: no FXManager to throw with"));
  EXPECT_TRUE(engine::Log::Contains("Player: no ActiveBusass to open the demon tap zone"));
}

}  // namespace
