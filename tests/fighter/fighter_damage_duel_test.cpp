// The headless scenario "fighter_damage" against the bag's own attacks: the seeded endless fight
// with no input but scripted holds on the heavy zones, run to a knock-out, revived, and run to a
// second knock-out. Nothing stands in for the bag: every blow is one its strikes sent.
//
// The tally reads the fighter's `calls` frame by frame. A blow counts when the hurt boxes were up
// as its frame began, and only the first in a frame does (the hit takes the boxes down).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/scripted_touches.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/attack_state2.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "tests/fighter/damage_fixture.h"
#include "tests/fighter/touch_fixture.h"

namespace {

namespace sp = screen_point;
constexpr double kFightLimit = 300;    // s to a knock-out
constexpr double kEndScreenLimit = 15;  // s from a knock-out to its end screen
constexpr double kReviveSettles = 1.85;  // s from the revive to the fighter standing with controls
constexpr int kFullHealth = 6;
constexpr int kRevivedHealth = 2;
constexpr int kChargeTries = 4;

struct Blows {
  int hard = 0, light = 0, staggers = 0;
  int Lives() const { return 2 * hard + light; }
};

class FighterDamageDuel : public ::testing::Test {
 protected:
  // One frame, with `touches` playing its next scripted frame when given.
  void Step(engine::ScriptedTouches* touches = nullptr) {
    const bool boxesUp = f.HurtBoxesUp();
    const std::size_t from = f.p->calls.size();
    if (touches) touches->Step(f.run);
    else f.run.StepFrame();
    if (!boxesUp) return;
    for (std::size_t k = from; k < f.p->calls.size(); ++k) {
      const std::string& op = f.p->calls[k];
      if (op == "KOmethod1") ++blows.hard;
      else if (op == "LightKOmethod") ++blows.light;
      else if (op == "NoKOmethod") ++blows.staggers;
      else continue;
      break;
    }
  }
  void HoldZone(engine::Vec2 at, double seconds) {
    engine::ScriptedTouches touches(f.world);
    touches.Hold(at, static_cast<int>(seconds * 60));
    while (!touches.done()) Step(&touches);
    StepFor(1.6);  // the heavy and its charge lock
  }
  void StepFor(double seconds) {
    const double start = f.now();
    while (f.now() - start < seconds - 0.5 / 60) Step();
  }
  template <class Pred>
  bool RunUntil(Pred done, double limit) {
    const double start = f.now();
    while (!done()) {
      if (f.now() - start > limit) return false;
      Step();
    }
    return true;
  }
  int EndScreens() const { return DamageFixture::Count(f.hub->calls, "QueEndScreen"); }
  int BagCount(std::string_view op) const { return DamageFixture::Count(f.bag->calls, op); }
  bool BagAttacking() const { return f.enemy->currentState == static_cast<IEnemyState*>(f.enemy->attackState2.get()); }

  DamageFixture f{DamageOptions{.prefs = {}, .developerBuild = true, .parkedBag = false}};
  Blows blows;
};

TEST_F(FighterDamageDuel, TheBagsOwnBlowsKnockTheFighterOutTwiceAroundARevive) {
  Player& p = *f.p;
  ASSERT_TRUE(p.controlsBool);
  ASSERT_TRUE(BagAttacking()) << "the duel runs";

  HoldZone(sp::kLowHeavy, 1.25);
  HoldZone(sp::kHighHeavy, 1.25);
  EXPECT_EQ(BagCount("PlayerDoingAtkType(8)"), 1);
  EXPECT_EQ(BagCount("HurtSwept"), 1) << "SweepBox lands";
  EXPECT_EQ(BagCount("PlayerDoingAtkType(7)"), 1);
  EXPECT_EQ(BagCount("HurtWallBounce"), 1) << "SpinKickBox lands";
  // The bag answers the spin kick; a blow cuts a charge short, so the full charge is tried again.
  for (int tries = 0; tries < kChargeTries && DamageFixture::Count(p.calls, "DoInstantDP2") == 0; ++tries) {
    HoldZone(sp::kHighHeavy, 2.1);
  }
  EXPECT_EQ(DamageFixture::Count(p.calls, "DoInstantDP2"), 1);

  ASSERT_TRUE(RunUntil([&] { return p.KnockOutBool; }, kFightLimit));
  EXPECT_GT(blows.hard + blows.light, 0);
  EXPECT_EQ(p.playerHealth, kFullHealth - blows.Lives());
  EXPECT_EQ(f.hub->lifesLost, blows.Lives());
  EXPECT_EQ(BagCount("Celebrate"), 0);
  ASSERT_TRUE(RunUntil([&] { return EndScreens() == 1; }, kEndScreenLimit));
  EXPECT_EQ(BagCount("Celebrate"), 1);
  EXPECT_TRUE(p.doneCelebrating) << "the end screen waited for the celebration";
  StepFor(3);
  EXPECT_EQ(EndScreens(), 1);

  const int livesBefore = f.hub->lifesLost;
  p.Revive();
  StepFor(kReviveSettles);
  EXPECT_EQ(p.playerHealth, kRevivedHealth);
  EXPECT_FALSE(p.KnockOutBool);
  EXPECT_TRUE(p.controlsBool);
  EXPECT_FALSE(p.gameOverBool || f.bag->gameOverBool);
  EXPECT_TRUE(BagAttacking()) << "the bag is back in its main state";

  blows = {};
  ASSERT_TRUE(RunUntil([&] { return p.KnockOutBool; }, kFightLimit)) << "the revived bag attacks again";
  EXPECT_EQ(p.playerHealth, kRevivedHealth - blows.Lives());
  EXPECT_EQ(f.hub->lifesLost - livesBefore, blows.Lives());
  const double second = f.now();
  ASSERT_TRUE(RunUntil([&] { return EndScreens() == 2; }, kEndScreenLimit));
  EXPECT_NEAR(f.now() - second, 5, 0.05) << "the celebration is over already: no waiting";
  StepFor(5);
  EXPECT_EQ(EndScreens(), 2);
}

}  // namespace
