// Which reaction an entry picks when several of the bag's conditions hold at once.
#include <functional>
#include <string>
#include <vector>

#include "opponent/bar_script.h"
#include "opponent_fixture.h"
#include "stage/drop_manager.h"

namespace {

// Pins the order in which the bag's hurt entries weigh their conditions. A case raises its flags
// on a freshly loaded bag, calls one entry and compares the triggers then raised on the body with
// the single one expected, or with none. This list is what gets looked at, so a new reaction
// trigger has to be added here or a case that wrongly raises it would still pass. Two further
// tests cover the sweep's random drop and the unblockable twist.
const std::vector<std::string> kTriggers = {"hitTrigHigh", "hitHeavyHigh", "hitTrigLow",   "hitLow2",
                                            "hitHeavyLow", "hitJuggle",    "resetHitHigh", "Slammed",
                                            "TwistKD",     "hitTrigMid",   "Juggle2",      "wallBreak",
                                            "grabbed620",  "OTG",          "gutPunched",   "guardBroke"};

// One row of the table: state sets the flags, entry calls the bag, and trigger names the reaction.
// The default for check lets a row stop after its trigger.
struct Choice {
  const char* label;
  std::function<void(Bag&)> state;
  std::function<void(Bag&)> entry;
  std::string trigger;  // "" when the body is not told
  std::function<void(const Bag&)> check = {};
};

// The test listing shows the case by its label.
void PrintTo(const Choice& c, std::ostream* os) { *os << c.label; }

// Neighbouring rows work as pairs or triples that differ in one flag. With HurtHigh2, the super
// punch alone and the danger alone both give resetHitHigh, and only the two together give Juggle2
// and use up the danger. An added condition in the bag needs a row where it holds along with the
// ones it must beat.
const Choice kChoices[] = {
    {"stone_before_armour", [](Bag& b) { b.rockUp = b.armoredAtk = true; }, [](Bag& b) { b.HurtHigh(); }, "",
     [](const Bag& b) {
       // The stone takes the blow in place of the bag: its own health ends at 9 and the bag's
       // stays at 100.
       EXPECT_FLOAT_EQ(b.rockHealth.CurrentVal(), 9);
       EXPECT_FLOAT_EQ(b.health.CurrentVal(), 100);
     }},
    {"armour_before_rage", [](Bag& b) { b.armoredAtk = b.rageMode = true; }, [](Bag& b) { b.HurtHigh(); }, "",
     [](const Bag& b) { EXPECT_FLOAT_EQ(b.healthBarObj->xPos, 700); }},
    {"rage_attacking_flinches", [](Bag& b) { b.rageMode = b.doingAttack = true; },
     [](Bag& b) { b.HurtHigh(); }, "hitTrigHigh"},
    {"rage_idle_gains_rage", [](Bag& b) { b.rageMode = true; }, [](Bag& b) { b.HurtLow(); }, "",
     [](const Bag& b) {
       // 740 here against 700 in the armour case tells which of the two branches ran.
       EXPECT_FLOAT_EQ(b.healthBarObj->xPos, 740);
       EXPECT_FLOAT_EQ(b.health.CurrentVal(), 99);
     }},
    {"reeling_before_danger", [](Bag& b) { b.HurtJuggleBool = b.rhythmDanger = b.doingSupPunch = true; },
     [](Bag& b) { b.HurtHigh(); }, "resetHitHigh", [](const Bag& b) { EXPECT_FALSE(b.doingSupPunch); }},
    {"super_punch_stays_raised", [](Bag& b) { b.doingSupPunch = true; }, [](Bag& b) { b.HurtHigh(); },
     "resetHitHigh", [](const Bag& b) { EXPECT_TRUE(b.doingSupPunch); }},
    {"grab_resets_a_jab", [](Bag& b) { b.Hurt620 = true; }, [](Bag& b) { b.HurtHigh(); }, "resetHitHigh"},
    {"swept_before_danger", [](Bag& b) { b.HurtSweptBool = b.rhythmDanger = true; },
     [](Bag& b) { b.HurtHigh(); }, "resetHitHigh"},
    {"super_punch_in_danger_bounces_hard", [](Bag& b) { b.doingSupPunch = b.rhythmDanger = true; },
     [](Bag& b) { b.HurtHigh2(); }, "Juggle2", [](const Bag& b) { EXPECT_FALSE(b.rhythmDanger); }},
    {"super_punch_calm_resets", [](Bag& b) { b.doingSupPunch = true; }, [](Bag& b) { b.HurtHigh2(); },
     "resetHitHigh"},
    {"heavy_punch_in_danger_resets", [](Bag& b) { b.rhythmDanger = true; }, [](Bag& b) { b.HurtHigh2(); },
     "resetHitHigh"},
    {"drop_kick_low_is_swept", [](Bag& b) { b.doingDropKick = b.rhythmDanger = true; },
     [](Bag& b) { b.HurtLow(); }, "hitHeavyLow", [](const Bag& b) { EXPECT_FALSE(b.doingDropKick); }},
    {"drop_kick_air_is_slammed", [](Bag& b) { b.doingDropKick = true; }, [](Bag& b) { b.HurtAirAtk(); },
     "Slammed"},
    {"air_punch_plain", [](Bag&) {}, [](Bag& b) { b.HurtAirAtk(); }, "hitHeavyHigh"},
    {"transition_before_danger_kick", [](Bag& b) { b.nextHitTransition = b.rhythmDanger = true; },
     [](Bag& b) { b.HurtHeavyKick(); }, "wallBreak"},
    {"danger_kick_bounces_hard", [](Bag& b) { b.rhythmDanger = true; }, [](Bag& b) { b.HurtHeavyKick(); },
     "Juggle2"},
    {"transition_heavy", [](Bag& b) { b.nextHitTransition = true; }, [](Bag& b) { b.HurtWallBounce(); },
     "wallBreak"},
    {"heavy_ignores_the_stone", [](Bag& b) { b.rockUp = true; }, [](Bag& b) { b.HurtWallBounce(); },
     "hitTrigMid", [](const Bag& b) { EXPECT_FLOAT_EQ(b.health.CurrentVal(), 95); }},
    {"kick_respects_the_stone", [](Bag& b) { b.rockUp = true; }, [](Bag& b) { b.HurtHeavyKick(); }, "",
     [](const Bag& b) { EXPECT_FLOAT_EQ(b.rockHealth.CurrentVal(), 9); }},
    {"punish_goes_on_to_the_hit", [](Bag& b) { b.PunishFramesBool = true; }, [](Bag& b) { b.HurtHigh(); },
     "hitTrigHigh", [](const Bag& b) { EXPECT_TRUE(b.punished); }},
};

struct ChoiceRules : OpponentTest, ::testing::WithParamInterface<Choice> {};

TEST_P(ChoiceRules, FirstRuleThatHoldsDecides) {
  const Choice& c = GetParam();
  Load({.ints = {0, 1, 1, 0, 30}});
  // After this wait the body stands idle, so no earlier reaction colours the result.
  run.StepSeconds(3.2);
  // No frame runs between setting the flags, calling the entry and reading the triggers, so
  // neither the bag's updates nor the animator can change them in between.
  c.state(*bag);
  c.entry(*bag);
  std::string set;
  for (const auto& t : kTriggers) {
    // Names are joined with a space, so a second raised trigger makes the text differ from the
    // expected name instead of being missed.
    if (body().GetBool(t)) set += (set.empty() ? "" : " ") + t;
  }
  EXPECT_EQ(set, c.trigger);
  if (c.check) c.check(*bag);
  // A row's check sees only the bag, while this count is in the enemy's log, so the case is picked
  // by its label. Renaming the label there means renaming it here.
  if (std::string(c.label) == "punish_goes_on_to_the_hit") {
    EXPECT_EQ(EnemyCalls("PunishAttack").size(), 1u);
  }
}

// The labels become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Entries, ChoiceRules, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(OpponentTest, SweepDropsOneTimeInFour) {
  Load({.ints = {0, 1, 1, 0, 30}});
  auto* drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
  for (int draw : {0, 1, 2, 3}) {
    drops->calls.clear();
    // The scripted draw replaces chance: of 0, 1, 2 and 3 only 1 may drop an item.
    world.random().ScriptInts({draw});
    bag->HurtSwept();
    EXPECT_EQ(drops->calls.size() == 0 ? 0 : 1, draw == 1 ? 1 : 0) << draw;
  }
}

TEST_F(OpponentTest, UnblockableTwistRunsItsTriggersInOrder) {
  Load({.ints = {0, 1, 1, 0, 30}});
  run.StepSeconds(3.2);
  bag->HurtTwistKDUnblockable();
  // Its idle-wait reset starts while the body has not yet left idle, so it lets go at once.
  EXPECT_FALSE(bag->hurtBl);
  EXPECT_EQ(EnemyCalls("HurtDone").size(), 1u);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 90);
  // The trigger is taken up by the animator over the next frames, so the state is checked only
  // after them.
  run.StepFrames(3);
  EXPECT_TRUE(body().IsInState("B_twistKD"));
}

}  // namespace
