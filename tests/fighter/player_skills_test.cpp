/*
 * Checks how the skills component turns stored preferences into unlocks, power-up flags and meter
 * limits. Values are put in the store through the scene options before the fixture is built; the
 * tests then read the results from the skills, the player and the store itself. A fresh store also
 * receives defaults, so several tests look at what was written back as well as what was read.
 * Power-ups come from two slots, CurrentPU1 and CurrentPU2, that each hold an id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/store/prefs.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "tests/fighter/fighter_fixture.h"

namespace {

// Shared by two tests: one expects every key here to be created with 0, the other stores the same
// value under all of them. A new unlock belongs in this list and among the getters checked below.
const std::vector<std::string> kUnlockKeys = {
    "WallJumpUnlocked", "AirGrabUnlocked",  "SpikeDownUnlocked", "DemonUnlocked",
    "RisingPUnlocked",  "WindmillUnlocked", "TwistSweepUnlocked", "FireballUnlocked",
    "CounterUnlocked",  "StompUnlocked",    "AirParryUnlocked",  "ParryForMeterUnlocked"};

TEST(PlayerSkillsTest, FreshStoreWritesOnlyTheDefaultsItNeeds) {
  FighterFixture f;
  engine::Prefs& prefs = f.world().prefs();
  for (const std::string& key : kUnlockKeys) {
    EXPECT_TRUE(prefs.HasKey(key)) << key;
    // The fallback of -1 tells a missing key from a stored 0, which a fallback of 0 would hide.
    EXPECT_EQ(prefs.GetInt(key, -1), 0) << key;
  }
  EXPECT_EQ(prefs.GetInt("FlaskLevel", -1), 0);
  EXPECT_EQ(prefs.GetInt("RedTextAmount", -1), 8);
  // Slot 1 starts with id 1 and slot 2 with 0, which is why PinkParry() is on below without
  // anything having been bought.
  EXPECT_EQ(prefs.GetInt("CurrentPU1", -1), 1);
  EXPECT_EQ(prefs.GetInt("CurrentPU2", -1), 0);
  for (const char* key : {"ShieldLevel", "AssistLevel", "ShieldAmount", "AssistAmount", "FlaskAmount"}) {
    // These keys must stay absent, yet their getters below still return 0, so reading an amount or
    // level must not create its key.
    EXPECT_FALSE(prefs.HasKey(key)) << key;
  }
  const PlayerSkills& s = f.skills();
  EXPECT_TRUE(s.PinkParry());
  EXPECT_TRUE(s.TwistKickUnlocked());
  EXPECT_EQ(s.ShieldAmount(), 0);
  EXPECT_EQ(s.AssistAmount(), 0);
  EXPECT_EQ(s.FlaskAmount(), 0);
  EXPECT_EQ(s.ShieldLevel(), 0);
  EXPECT_EQ(s.AssistLevel(), 0);
  EXPECT_EQ(s.FlaskLevel(), 0);
  EXPECT_EQ(s.MaxNunchakuMeterAmount(), 100);
}

struct UnlockCase {
  int stored;
  bool unlocked;
};

// The value must equal 1; being non-zero is not enough. A stored 2 therefore leaves each skill
// locked, just as 0 does.
TEST(PlayerSkillsTest, OnlyAStoredOneUnlocks) {
  for (const UnlockCase c : {UnlockCase{0, false}, UnlockCase{1, true}, UnlockCase{2, false}}) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    FighterSceneOptions options;
    for (const std::string& key : kUnlockKeys) options.prefs.emplace_back(key, c.stored);
    FighterFixture f(options);
    const PlayerSkills& s = f.skills();
    EXPECT_EQ(s.WallJumpUnlocked(), c.unlocked);
    EXPECT_EQ(s.DpFollowUpUnlocked(), c.unlocked);
    EXPECT_EQ(s.DemonUnlocked(), c.unlocked);
    EXPECT_EQ(s.RisingPUnlocked(), c.unlocked);
    EXPECT_EQ(s.WindmillUnlocked(), c.unlocked);
    EXPECT_EQ(s.TwistSweepUnlocked(), c.unlocked);
    EXPECT_EQ(s.FireballUnlocked(), c.unlocked);
    EXPECT_EQ(s.CounterAttackUnlocked(), c.unlocked);
    EXPECT_EQ(s.StompUnlocked(), c.unlocked);
    EXPECT_EQ(s.AirParryUnlocked(), c.unlocked);
    EXPECT_EQ(s.Parry4MeterUnlocked(), c.unlocked);
    EXPECT_EQ(s.AirGrabUnlocked(), c.unlocked);
  }
}

// Covers both scene values against four stored ones, where -1 stands for no key at all. A stored 1
// switches the skill on, but 0 or 2 does not switch it off: scene true with stored 0 still gives
// true.
TEST(PlayerSkillsTest, AirGrabKeepsTheSceneValueUnlessStoredOne) {
  for (const bool sceneValue : {false, true}) {
    for (const int stored : {-1, 0, 1, 2}) {
      SCOPED_TRACE("scene " + std::to_string(sceneValue) + ", stored " + std::to_string(stored));
      FighterSceneOptions options;
      if (stored >= 0) options.prefs.emplace_back("AirGrabUnlocked", stored);
      options.extra = [sceneValue](engine::Scene& scene) {
        // Set in the hook so that the component already holds the scene's value when it reads the
        // store.
        scene.Find("Player_prime")->GetComponent<PlayerSkills>()->airGrabUnlocked = sceneValue;
      };
      FighterFixture f(options);
      EXPECT_EQ(f.skills().AirGrabUnlocked(), sceneValue || stored == 1);
      // A missing key is written as 0 even when the scene value is true, and an existing value,
      // such as 2, is left untouched.
      EXPECT_EQ(f.world().prefs().GetInt("AirGrabUnlocked", -1), stored < 0 ? 0 : stored);
    }
  }
}

// Id 2 raises the limit from 100 to 150, and the player must receive it both as the maximum and as
// the starting amount. It also replaces the default id 1 in the first slot, so the pink parry goes
// off.
TEST(PlayerSkillsTest, StrongerNunchakuFillsTheFighterTo150) {
  FighterFixture f(WithPrefs({{"CurrentPU1", 2}}));
  EXPECT_EQ(f.skills().MaxNunchakuMeterAmount(), 150);
  EXPECT_EQ(f.player().nunchakuMeter, 150);
  EXPECT_EQ(f.player().maxNunchakuMeter, 150);
  EXPECT_FALSE(f.skills().PinkParry());
}

// Id 3 in both slots must give the same result as id 3 in one: the flag is simply on, and the
// effect does not add up.
TEST(PlayerSkillsTest, TheSameIdInBothSlotsActsAsOne) {
  FighterFixture once(WithPrefs({{"CurrentPU1", 3}, {"CurrentPU2", 0}}));
  FighterFixture twice(WithPrefs({{"CurrentPU1", 3}, {"CurrentPU2", 3}}));
  EXPECT_TRUE(twice.skills().ExtraHeartActive());
  EXPECT_EQ(once.skills().ExtraHeartActive(), twice.skills().ExtraHeartActive());
  EXPECT_EQ(once.skills().MaxNunchakuMeterAmount(), twice.skills().MaxNunchakuMeterAmount());
  EXPECT_TRUE(twice.player().powerUpExtraHealth);
}

TEST(PlayerSkillsTest, EachIdSetsItsOwnFlagAndUnknownIdsNothing) {
  struct Case {
    int id;
    bool PlayerSkills::*flag;
  };
  // Id 2 is absent because it changes the nunchaku limit, checked above, rather than one of these
  // flags.
  const std::vector<Case> cases = {
      {1, &PlayerSkills::pinkParry},         {3, &PlayerSkills::extraHeartActive},
      {4, &PlayerSkills::autoFillActive},    {5, &PlayerSkills::luckyCatActive},
      {6, &PlayerSkills::armorActive},       {7, &PlayerSkills::secretStuffActive},
      {8, &PlayerSkills::bonusGoldActive},   {9, &PlayerSkills::bonusExpActive}};
  const std::vector<bool PlayerSkills::*> all = {
      &PlayerSkills::pinkParry,       &PlayerSkills::extraHeartActive,  &PlayerSkills::autoFillActive,
      &PlayerSkills::luckyCatActive,  &PlayerSkills::armorActive,       &PlayerSkills::secretStuffActive,
      &PlayerSkills::bonusGoldActive, &PlayerSkills::bonusExpActive};
  for (const Case& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id));
    FighterFixture f(WithPrefs({{"CurrentPU1", c.id}}));
    // Comparing the member pointers makes the expectation true for one flag and false for the
    // other seven, so an id that also sets a neighbour's flag fails.
    for (bool PlayerSkills::*flag : all) EXPECT_EQ(f.skills().*flag, flag == c.flag);
  }
  for (const int id : {0, 10, -3}) {
    SCOPED_TRACE("ignored id " + std::to_string(id));
    // Both slots are filled, so the default id 1 cannot turn the pink parry on and blur the
    // result. Ids 0, 10 and -3 must leave the flags off and the limit at 100.
    FighterFixture f(WithPrefs({{"CurrentPU1", id}, {"CurrentPU2", id}}));
    for (bool PlayerSkills::*flag : all) EXPECT_FALSE(f.skills().*flag);
    EXPECT_EQ(f.skills().MaxNunchakuMeterAmount(), 100);
  }
}

// Compares with the meter's value before the wait, so the test holds whatever amount the fighter
// starts with: 2.1 s must add exactly one point.
TEST(PlayerSkillsTest, BeWaterStartsTheMeterAutoGain) {
  FighterFixture f(WithPrefs({{"CurrentPU1", 4}}));
  const int before = f.player().exMeter;
  f.runner().StepSeconds(2.1);
  EXPECT_EQ(f.player().exMeter, before + 1);
}

}  // namespace
