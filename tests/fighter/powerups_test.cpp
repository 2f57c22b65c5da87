// The power-up panel and what it spends, on the whole fight scene with the real HUD: the gates of
// the five operations, the flasks, heals and pickups, the shell.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/save_keys.h"
#include "common/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fight/score.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "opponent/bag.h"
#include "tests/fighter/damage_fixture.h"

namespace {

// Every count starts above zero, so a refused operation and a spent one give different numbers:
// the shell count stays 3 or drops to 2, the flask and assist counts stay 2 or drop to 1.
DamageOptions Stocked(int shieldLevel = 2, int flaskLevel = 1) {
  DamageOptions options;
  options.prefs = {{std::string(SaveKeys::kShieldLevel), shieldLevel}, {std::string(SaveKeys::kShieldAmount), 3},
                   {std::string(SaveKeys::kAssistLevel), 1},           {std::string(SaveKeys::kAssistAmount), 2},
                   {std::string(SaveKeys::kFlaskLevel), flaskLevel},   {std::string(SaveKeys::kFlaskAmount), 2}};
  return options;
}

// A button missing from the scene reads the same as a hidden one, so a false does not prove that
// the object exists. Only the button's own flag is read, not its parents'.
bool Shown(const DamageFixture& f, std::string_view button) {
  const engine::Object* b = f.world.Find(button);
  return b != nullptr && b->activeSelf();
}

// Panel order, left to right in the vector: index 0 is button 1 and index 4 is button 5.
std::vector<bool> Row(const DamageFixture& f) {
  return {Shown(f, SceneName::kPowerUp1Btn), Shown(f, SceneName::kPowerUp2Btn), Shown(f, SceneName::kPowerUp3Btn),
          Shown(f, SceneName::kPowerUp4Btn), Shown(f, SceneName::kPowerUp5Btn)};
}

TEST(PowerUpPanelTest, OpensWhatTheFighterHoldsAndRefusesQuickOrLockedToggles) {
  DamageFixture f(Stocked());
  Player& p = *f.p;
  ASSERT_TRUE(p.SpecialOff);
  EXPECT_EQ(Row(f), (std::vector<bool>{false, false, false, false, false}));
  p.SpeechBoxes();
  // Button 4 stays hidden even with everything in stock.
  EXPECT_EQ(Row(f), (std::vector<bool>{true, true, true, false, true}));
  EXPECT_FALSE(p.SpecialOff);
  p.SpeechBoxes();  // within 0.16 s: refused
  EXPECT_FALSE(p.SpecialOff);
  f.run.StepSeconds(0.5);  // the toggle's freeze holds scaled time
  p.SpeechBoxes();
  EXPECT_TRUE(p.SpecialOff);
  EXPECT_EQ(Row(f), (std::vector<bool>{false, false, false, false, false}));

  // In a special or the stance the toggle only closes; with the controls off, nothing.
  f.run.StepSeconds(0.5);
  // The panel is already closed here, so a toggle that still opened would turn SpecialOff false.
  p.inSpecial = true;
  p.SpeechBoxes();
  EXPECT_TRUE(p.SpecialOff);
  // Cleared again so that the last refusal can come from the controls alone, with the wait keeping
  // it clear of the quick-toggle gate.
  p.inSpecial = false;
  f.run.StepSeconds(0.5);
  p.controlsBool = false;
  p.SpeechBoxes();
  EXPECT_TRUE(p.SpecialOff);
}

TEST(PowerUpPanelTest, LevelZeroItemsAreNeverOfferedAndEmptyCountsTintGrey) {
  DamageOptions options;
  options.prefs = {{std::string(SaveKeys::kShieldLevel), 0}, {std::string(SaveKeys::kAssistLevel), 0},
                   {std::string(SaveKeys::kFlaskLevel), 0}};
  DamageFixture f(options);
  f.p->SpeechBoxes();
  // Button 3 is the one that hangs on none of the three levels set to zero.
  EXPECT_EQ(Row(f), (std::vector<bool>{false, false, true, false, false}));
  // Find also returns inactive objects: the row above has just read this button as hidden, yet its
  // tint can still be checked.
  const auto* shell = f.world.Find(SceneName::kPowerUp2Btn)->GetComponent<engine::Image>();
  EXPECT_EQ(shell->color, engine::Color::FromBytes(137, 137, 137, 214));
}

TEST(PowerUpPanelTest, EveryBoundControlStandsOutsideTheTouchZones) {
  DamageFixture f;
  for (const char* name : {"PowerUpPanelBtn", "PowerUp1Btn", "PowerUp2Btn", "PowerUp3Btn", "PowerUp5Btn",
                           "ShieldThrowBtn"}) {
    const engine::Object* button = f.world.Find(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_NE(button->GetComponent<engine::Button>(), nullptr) << name;
    const auto* rect = button->GetComponent<engine::RectTransform>();
    // From the screen's foot, in reference pixels; the zones cover 0.1 to 0.75 of the height.
    float centre = rect->anchoredPosition.y;
    for (const engine::Transform* up = button->transform().parent(); up != nullptr; up = up->parent()) {
      if (const auto* r = up->gameObject().GetComponent<engine::RectTransform>()) centre += r->anchoredPosition.y;
    }
    const float half = rect->sizeDelta.y / 2;
    // The sum is measured from the middle of the screen, and the 0.5 moves the origin to its foot.
    // A centre at -0.46 of the height with a half height of 0.03 spans 0.01 to 0.07, which lies
    // below the zones.
    const float bottom = (centre - half) / engine::Canvas::kReferenceSize.y + 0.5f;
    const float top = (centre + half) / engine::Canvas::kReferenceSize.y + 0.5f;
    // The whole button must lie on one side of the zones; one that reaches into them from either
    // side fails.
    EXPECT_TRUE(top <= 0.1f || bottom >= 0.75f) << name << " spans " << bottom << ".." << top;
  }
}

// The lock is a plain function pointer, so the lambdas in the table must not capture anything.
struct GateCase {
  std::string name;
  void (*lock)(Player&);
};

TEST(ConsumableTest, NothingIsSpentWithTheControlsOffOrBehindTheEndScreen) {
  const std::vector<GateCase> cases = {
      {"controls off", [](Player& p) { p.controlsBool = false; }},
      {"knocked out with the controls on", [](Player& p) { p.KnockOutBool = true; }},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    DamageFixture f(Stocked());
    Player& p = *f.p;
    c.lock(p);
    p.AssistCall();
    p.ShieldUp();
    p.DamageBuff();
    EXPECT_EQ(p.assistAmount, 2);
    EXPECT_EQ(p.shellAmount, 3);
    EXPECT_EQ(p.damageBuffAmount, 2);
    EXPECT_FALSE(p.shielded);
    // Read after the three refused calls, so the comparison covers the heal alone.
    const int health = p.playerHealth;
    p.AddHealth(1);
    EXPECT_EQ(p.playerHealth, health);
  }
}

// A level 1 flask runs 12 s. The first would end at 12 and the second, drunk at 6, at 18, so the
// checks at 12.2 and 18.2 fall just after each end. Damage is 2 in the overlap, not 4: flasks do
// not stack.
TEST(ConsumableTest, AFlaskDoublesTheDamageForItsTimeAndALaterFlaskKeepsItsWholeTime) {
  DamageFixture f(Stocked(2, 1));
  Player& p = *f.p;
  auto* glow = f.world.Find(SceneName::kDamageGlow)->GetComponent<engine::SpriteRenderer>();
  const double start = f.now();
  p.DamageBuff();
  EXPECT_EQ(p.damageBuffAmount, 1);
  EXPECT_EQ(p.playerDmg, 2);
  // The bag holds its own copy of the damage, which has to rise and fall together with the
  // player's.
  EXPECT_EQ(f.bag->playerDamage, 2);
  EXPECT_TRUE(glow->enabled());
  f.RunTo(start, 6);
  p.DamageBuff();  // the second flask, 6 s into the first
  f.RunTo(start, 12.2);
  EXPECT_EQ(p.playerDmg, 2) << "the first flask's end leaves the second alone";
  EXPECT_TRUE(glow->enabled());
  f.RunTo(start, 18.2);
  EXPECT_EQ(p.playerDmg, 1);
  EXPECT_EQ(f.bag->playerDamage, 1);
  EXPECT_FALSE(glow->enabled());
}

// Checked 0.2 s on either side of the ninth second. The score's flag and the player's combo flag
// must both be up before it and both down after it.
TEST(ConsumableTest, TheStrongFlaskLastsNineSecondsWithAnUnbreakableCombo) {
  DamageFixture f(Stocked(2, 2));
  Player& p = *f.p;
  const double start = f.now();
  p.DamageBuff();
  f.RunTo(start, 8.8);
  EXPECT_TRUE(f.score->unlimitedRedText);
  EXPECT_TRUE(p.ableComboSpecial);
  f.RunTo(start, 9.2);
  EXPECT_FALSE(f.score->unlimitedRedText);
  EXPECT_FALSE(p.ableComboSpecial);
  EXPECT_EQ(p.playerDmg, 1);
}

TEST(ConsumableTest, StoredLevelsOutOfRangeAreClampedAndTheStoreKeepsThem) {
  DamageFixture f(Stocked(99999999, 7));
  EXPECT_EQ(f.p->shieldLevel, 3);
  EXPECT_EQ(f.p->flaskLevel, 2);
  // Clamping touches only the player's fields; the preference still holds the number that was
  // stored.
  EXPECT_EQ(f.world.prefs().GetInt(SaveKeys::kShieldLevel), 99999999);
  EXPECT_TRUE(engine::Log::Contains("out of range"));
  f.p->ShieldUp();
  // The meter is filled from the clamped level, so it reads 300 for level 3 and nothing derived
  // from 99999999.
  EXPECT_FLOAT_EQ(f.p->shieldMeter, 300);
}

TEST(HealTest, HealsByAmountAndHealthAndAlwaysSound) {
  struct Case {
    int amount, before, after;
  };
  // Amounts 1 and 2 add that many points up to a ceiling of 6, so 2 at 5 gives 6. Amount 3 fills
  // up from wherever health stands, and 4 leaves it alone. At zero health a heal of 1 does not
  // revive.
  const std::vector<Case> cases = {{1, 0, 0}, {1, 1, 2}, {1, 5, 6}, {1, 6, 6}, {2, 4, 6}, {2, 5, 6},
                                   {2, 6, 6}, {3, 1, 6}, {3, 5, 6}, {4, 1, 1}, {4, 5, 5}};
  DamageFixture f;
  Player& p = *f.p;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " at " + std::to_string(c.before));
    p.playerHealth = c.before;
    p.AddHealth(c.amount);
    EXPECT_EQ(p.playerHealth, c.after);
  }
}

TEST(HealTest, TheGlowGrowsShrinksAndGoes) {
  DamageFixture f;
  auto* glow = f.world.Find(SceneName::kHealGlow)->GetComponent<engine::SpriteRenderer>();
  const double start = f.now();
  f.p->AddHealth(1);
  EXPECT_TRUE(glow->enabled());
  // The sizes are compared exactly, so the sample times have to fall where the glow has reached
  // each one: 0.4 at the start, 0.8 by 0.9 at 0.3 s, 0.7 at 0.5 s, and switched off by 0.7 s.
  EXPECT_EQ(glow->transform().localScale(), (engine::Vec3{0.4f, 0.4f, 0}));
  f.RunTo(start, 0.3);
  EXPECT_EQ(glow->transform().localScale(), (engine::Vec3{0.8f, 0.9f, 0}));
  f.RunTo(start, 0.5);
  EXPECT_EQ(glow->transform().localScale(), (engine::Vec3{0.7f, 0.7f, 0}));
  f.RunTo(start, 0.7);
  EXPECT_FALSE(glow->enabled());
}

TEST(PickupTest, ASkillPickupStopsOnlyAtExactlyTenAndNeverOverflows) {
  DamageFixture f;
  Player& p = *f.p;
  // The stop is a test for equality with ten, not an upper bound: 10 stays 10, but 11 still goes
  // to 12. INT_MAX stays put, since adding one to it would overflow a signed int.
  for (const auto& [before, after] : std::vector<std::pair<int, int>>{{9, 10}, {10, 10}, {11, 12}, {INT_MAX, INT_MAX}}) {
    p.shellAmount = before;
    p.AddToSkill("shield", 1);
    EXPECT_EQ(p.shellAmount, after) << before;
  }
  p.assistAmount = 1;
  p.AddToSkill("assistant", 1);
  EXPECT_EQ(p.assistAmount, 1);
}

// At level 2 the shell must still be up at 19.8 s and down at 20.2 s. A new fixture for each level
// keeps the stock at 3, so one use leaves 2.
TEST(ShellTest, LastsTenSecondsALevelAndComesDownClean) {
  for (const int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    DamageFixture f(Stocked(level));
    Player& p = *f.p;
    const double start = f.now();
    p.ShieldUp();
    EXPECT_TRUE(p.shielded);
    EXPECT_TRUE(p.inSpecial);
    EXPECT_EQ(p.shellAmount, 2);
    p.hurtBool = true;  // a blow taken under the shell
    f.RunTo(start, 10.0 * level - 0.2);
    EXPECT_TRUE(p.shielded);
    f.RunTo(start, 10.0 * level + 0.2);
    EXPECT_FALSE(p.shielded);
    EXPECT_FALSE(p.inSpecial);
    // Coming down also has to give the punch flag back, or the fighter would stay locked after the
    // shell.
    EXPECT_TRUE(p.ableToLP);
    EXPECT_FALSE(p.hurtBool) << "the shell going down lifts the hurt flag";
  }
}

TEST(ShellTest, ABlockedStrikeShortensItAndAThrowTakesItDown) {
  DamageFixture f(Stocked(2));
  Player& p = *f.p;
  const double start = f.now();
  p.ShieldUp();
  // At level 2 the end moves from 20 s to 18 s, which the checks at 17.7 and 18.2 bracket.
  p.SuccesfullBlock(2);  // a heavy blow blocked: 2 s of the shell's 20
  f.RunTo(start, 17.7);
  EXPECT_TRUE(p.shielded);
  f.RunTo(start, 18.2);
  EXPECT_FALSE(p.shielded);

  // Exactly one shell is left for the second half, whatever the first half used.
  p.shellAmount = 1;
  const double second = f.now();
  p.ShieldUp();
  f.RunTo(second, 0.5);
  // The throw is made from the shielded pose, so the test stops here if the body has not reached
  // it.
  ASSERT_TRUE(p.BodyInState(FighterAnim::kPShielded));
  p.ShieldThrow();
  EXPECT_EQ(p.ObjectToThrow, 2);
  EXPECT_TRUE(p.shieldThrow);
  // Far short of the 20 s this shell would have lasted, so its end comes from the throw and not
  // from the timer.
  f.RunTo(second, 1.2);
  EXPECT_FALSE(p.shielded);
}

}  // namespace
