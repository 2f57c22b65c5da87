// The headless scenario "fighter_damage": the seeded endless fight with no input but scripted
// holds on the heavy zones, beaten to a knock-out, revived, and beaten again.
//
// The fixture parks the bag's machine, so the blows are counted exactly: a stand-in on the scene
// strikes the fighter through the hurt entries the bag's strikes call, and plays the end state's
// part (the fight-over flags 2 s after the knock-out, then the bag's celebration).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/scripted_touches.h"
#include "engine/time/time.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "tests/fighter/damage_fixture.h"
#include "tests/fighter/touch_fixture.h"

namespace {

namespace sp = screen_point;
constexpr double kBlowEvery = 2.5;  // s: longer than the boxes' 2 s off, so every blow counts
constexpr double kEndStateAfter = 2;  // s from the knock-out to the bag's end state

// Stands in for the bag's strikes and end state; records what it sent.
struct StrikeStandIn : engine::Component {
  engine::Ref<Player> fighter;
  engine::Ref<Bag> bag;
  int hard = 0, light = 0;
  bool striking = false;
  double nextBlow = 0;
  double knockedOutAt = -1;
  bool ended = false;

  void Update() override {
    const double now = time().time;
    if (fighter->KnockOutBool && knockedOutAt < 0) knockedOutAt = now;
    if (!fighter->KnockOutBool) knockedOutAt = -1;
    if (knockedOutAt >= 0 && !ended && now - knockedOutAt >= kEndStateAfter) {
      ended = true;
      fighter->gameOverBool = true;
      bag->gameOverBool = true;
      bag->Celebrate();
    }
    if (!striking || now < nextBlow || fighter->KnockOutBool) return;
    nextBlow = now + kBlowEvery;
    const bool boxesUp = fighter->playerHurtboxL->activeSelf();
    if ((hard + light) % 2 == 0) {
      fighter->KOmethod1();
      hard += boxesUp ? 1 : 0;
    } else {
      fighter->LightKOmethod();
      light += boxesUp ? 1 : 0;
    }
  }
};

class FighterDamageScenario : public ::testing::Test {
 protected:
  FighterDamageScenario() {
    auto& holder = f.world.activeScene()->CreateObject("strikeStandIn");
    strikes = &holder.AddComponent<StrikeStandIn>();
    strikes->fighter = f.p;
    strikes->bag = f.bag;
  }
  void HoldZone(engine::Vec2 at, double seconds) {
    engine::ScriptedTouches touches(f.world);
    touches.Hold(at, static_cast<int>(seconds * 60));
    touches.Run(f.run);
    f.run.StepSeconds(1.6);  // the heavy and its charge lock
  }
  int Count(const std::vector<std::string>& calls, std::string_view op) { return DamageFixture::Count(calls, op); }
  int EndScreens() { return Count(f.hub->calls, "QueEndScreen"); }
  // Steps until `done` holds or `limit` seconds have passed.
  template <class Pred>
  bool RunUntil(Pred done, double limit) {
    const double start = f.now();
    while (!done()) {
      if (f.now() - start > limit) return false;
      f.run.StepFrame();
    }
    return true;
  }

  DamageFixture f;
  StrikeStandIn* strikes = nullptr;
};

TEST_F(FighterDamageScenario, HeaviesThenAKnockOutARevivalAndASecondKnockOut) {
  Player& p = *f.p;
  ASSERT_TRUE(p.controlsBool);
  HoldZone(sp::kLowHeavy, 1.25);
  HoldZone(sp::kHighHeavy, 1.25);
  HoldZone(sp::kHighHeavy, 2.1);
  EXPECT_EQ(Count(f.bag->calls, "PlayerDoingAtkType(8)"), 1);
  EXPECT_EQ(Count(f.bag->calls, "PlayerDoingAtkType(7)"), 1);
  EXPECT_EQ(Count(p.calls, "SweepCor"), 1);
  EXPECT_EQ(Count(p.calls, "SpinKickCor"), 1);
  EXPECT_EQ(Count(p.calls, "DoInstantDP2"), 1);

  strikes->striking = true;
  ASSERT_TRUE(RunUntil([&] { return p.KnockOutBool; }, 300));
  EXPECT_EQ(p.playerHealth, 6 - 2 * strikes->hard - strikes->light);
  EXPECT_EQ(f.hub->lifesLost, 2 * strikes->hard + strikes->light);
  const double knockOut = f.now();
  ASSERT_TRUE(RunUntil([&] { return EndScreens() == 1; }, 10));
  EXPECT_NEAR(f.now() - knockOut, kEndStateAfter + 4, 0.05) << "after the celebration";
  f.run.StepSeconds(3);
  EXPECT_EQ(EndScreens(), 1);

  p.Revive();
  f.run.StepSeconds(1.85);
  EXPECT_EQ(p.playerHealth, 2);
  EXPECT_TRUE(p.controlsBool);
  EXPECT_FALSE(p.gameOverBool || f.bag->gameOverBool);
  EXPECT_EQ(Count(f.bag->calls, "BackInAttackMode"), 1);

  strikes->ended = false;
  ASSERT_TRUE(RunUntil([&] { return p.KnockOutBool; }, 300));
  const double second = f.now();
  ASSERT_TRUE(RunUntil([&] { return EndScreens() == 2; }, 10));
  EXPECT_NEAR(f.now() - second, 5, 0.05) << "the celebration is over already: no waiting";
  f.run.StepSeconds(5);
  EXPECT_EQ(EndScreens(), 2);
}

}  // namespace
