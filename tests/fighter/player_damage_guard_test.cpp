// A fighter scene without HUD, bag, sound or boxes: every hurt, the knock-out, a charge and the
// revive still run, with log lines in place of the missing pieces.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "fighter/player.h"
#include "tests/fighter/fighter_fixture.h"

namespace {

TEST(DamageGuardTest, AFighterWithoutItsSceneTakesHitsFallsChargesAndGetsUp) {
  FighterSceneOptions options;
  options.withHub = false;
  options.withBag = false;
  FighterFixture f(options);
  f.ReadyToFight();
  Player& p = f.player();
  engine::Log::Clear();
  p.KOmethod1();
  EXPECT_EQ(p.playerHealth, 4) << "no hurt box: the hit counts";
  f.runner().StepSeconds(2.1);
  p.NoKOmethod();
  p.SuccesfullParry();
  p.SuccesfullBlock(2);
  p.RealBackParry();
  p.Grabbed();
  f.runner().StepSeconds(2.1);
  p.ActivateSecretStuff();
  for (int frame = 0; frame < 150; ++frame) {
    p.chargingHeavy = true;
    p.chargingHeavy2 = true;
    f.runner().StepFrame();
  }
  p.HeavyBtnReleased();
  p.HeavyBtnReleased2();
  p.playerHealth = 1;
  p.LightKOmethod();
  EXPECT_TRUE(p.KnockOutBool);
  f.runner().StepSeconds(6);
  p.Revive();
  f.runner().StepSeconds(2);
  EXPECT_FALSE(p.KnockOutBool);
  EXPECT_EQ(p.playerHealth, 2);
  EXPECT_TRUE(engine::Log::Contains("Player: no playerHurtBoxL in the scene; what needs it is skipped"));
  EXPECT_TRUE(engine::Log::Contains("Player: no HealthManager in the scene; what needs it is skipped"));
  EXPECT_TRUE(engine::Log::Contains("Player: no charge balls in the scene; what needs it is skipped"));
}

}  // namespace
