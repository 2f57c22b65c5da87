// The punch and kick decision lists. The move stubs run no first step, so each row sets the flags
// a move would have left and checks the ordered starts and the flag writes of one press.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "tests/fighter/fighter_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// One row is one press. `setup` writes the flags, `starts` is the exact list of moves the press
// must start, with an empty list meaning none, and `check` looks at the flags written. `check` is
// null where the starts already tell the whole result.
struct PressCase {
  std::string name;
  std::function<void(Player&, PlayerSkills&)> setup;
  Calls starts;
  std::function<void(const Player&)> check;
};

// Takes the press as a member function pointer so that both tables share one runner. The fixture
// is built anew for each row, so no flag or recorded call passes from one row to the next.
void RunPress(const PressCase& c, void (Player::*press)()) {
  SCOPED_TRACE(c.name);
  FighterFixture f;
  f.ReadyToFight();
  // Not idle, so a queued attack waits instead of firing inside the press.
  f.BodyTo("PShielded");
  Player& p = f.player();
  // Both light permissions are taken away before `setup` runs, so a row that wants a light start
  // has to grant it. Otherwise rows such as "second light punch" could pass or fail on a
  // permission they do not mention.
  p.ableToLP = false;
  p.ableToLK = false;
  c.setup(p, f.skills());
  // Taken after the fixture and the row have prepared the fighter, so the comparison sees just
  // what the press itself records.
  const std::size_t mark = p.calls.size();
  (p.*press)();
  // Whole lists are compared, so a second start or a different order fails as surely as a missing
  // one.
  EXPECT_EQ(f.CallsSince(mark), c.starts);
  // A row's `nullptr` becomes an empty `std::function`, and calling an empty one throws, hence the
  // test before the call.
  if (c.check) c.check(p);
}

// Refusal rows grant something that would start a move, so the empty list comes from the refusal
// and not from a lack of permission. Neighbouring rows often differ in one value, as with 100 and
// 99 meter or the DP follow-up with and without its skill. Keep such pairs together when changing
// one of them.
const std::vector<PressCase> kPunchCases = {
    {"controls off", [](Player& p, PlayerSkills&) { p.controlsBool = false; p.ableToLP = true; }, {}, nullptr},
    {"knocked out and hurt", [](Player& p, PlayerSkills&) { p.KnockOutBool = p.hurtBool = true; p.ableToLP = true; },
     {}, nullptr},
    {"knocked out behind the end screen",
     [](Player& p, PlayerSkills& s) {
       // The direction, skill and 100 meter are those of the "fireball with 100 meter" row, which
       // starts BullehPa, and the light punch is granted too. With all of that in place, the
       // knock-out flag is what keeps the list empty.
       p.KnockOutBool = true;
       p.ableToLP = true;
       p.downForward = true;
       s.fireballUnlocked = true;
       p.exMeter = 100;
     },
     {}, nullptr},
    {"idle light punch", [](Player& p, PlayerSkills&) { p.ableToLP = true; }, {"LightPunchCor"}, nullptr},
    {"kick into punch starts one light punch",
     [](Player& p, PlayerSkills&) { p.ableToLP = true; p.doingLK = true; },
     {"LightPunchCor"}, [](const Player& p) { EXPECT_TRUE(p.queueLP); }},
    {"second light punch", [](Player& p, PlayerSkills&) { p.startersDone = 1; p.rapidPunch = true; },
     {"SecondLightPunchCor"}, nullptr},
    {"light punch queues a medium punch",
     [](Player& p, PlayerSkills&) { p.doingLP = true; p.ableToMP = true; p.rapidPunch = true; },
     {}, [](const Player& p) { EXPECT_TRUE(p.queueMP); EXPECT_FALSE(p.queueHP); }},
    {"medium punch queues a hard punch", [](Player& p, PlayerSkills&) { p.doingMP = true; p.ableToHP = true; },
     {}, [](const Player& p) { EXPECT_TRUE(p.queueHP); EXPECT_FALSE(p.queueMP); }},
    {"no queue during a special",
     [](Player& p, PlayerSkills&) { p.doingSpecial = p.doingMP = p.ableToHP = true; },
     {}, [](const Player& p) { EXPECT_FALSE(p.queueHP); }},
    {"route after a second light punch skips the medium punch",
     [](Player& p, PlayerSkills&) {
       // This row and the next differ in `targetCombo1Ar[1]` alone: 1 leaves the medium punch out
       // and 2 queues it. Both run with `doingSpecial` set, so during a route that flag does not
       // stop the queue by itself, unlike in the row "no queue during a special".
       p.doingSpecial = true;
       p.doingLP = p.ableToMP = true;
       p.startersDone = 2;
       p.targetCombo1Ar[1] = 1;
     },
     {}, [](const Player& p) { EXPECT_FALSE(p.queueMP); }},
    {"route after another second move queues the medium punch",
     [](Player& p, PlayerSkills&) {
       p.doingSpecial = true;
       p.doingLP = p.ableToMP = true;
       p.startersDone = 2;
       p.targetCombo1Ar[1] = 2;
     },
     {}, [](const Player& p) { EXPECT_TRUE(p.queueMP); }},
    {"twist kick follow-up", [](Player& p, PlayerSkills&) { p.twistKickWindow = true; }, {"TwistDodgeKickFollowup"},
     nullptr},
    {"DP follow-up needs its skill", [](Player& p, PlayerSkills&) { p.doingDP = true; }, {}, nullptr},
    {"DP follow-up", [](Player& p, PlayerSkills& s) { p.doingDP = true; s.dpFollowUpUnlocked = true; },
     {"DPFollowUp"}, nullptr},
    {"nunchaku light punch",
     [](Player& p, PlayerSkills&) { p.nunchakuStance = p.ableToNLP = true; p.nunchakuMeter = 10; },
     {"NunchakuLightPunch"}, nullptr},
    {"nunchaku cancel into swipe up",
     [](Player& p, PlayerSkills&) { p.doingNLP = p.ableToCancelNunchaku = true; p.nunchakuMeter = 10; },
     {"NunchakuSwipeUp"}, nullptr},
    {"air window punch", [](Player& p, PlayerSkills&) { p.jumpingPunchWindow = true; }, {"JumpingPunchCor"}, nullptr},
    {"air window in be-water kicks", [](Player& p, PlayerSkills&) { p.jumpingPunchWindow = p.beWater = true; },
     {"JumpKickCor"}, nullptr},
    {"air window in be-water during a jump kick",
     [](Player& p, PlayerSkills&) { p.jumpingPunchWindow = p.beWater = p.doingJK = true; }, {}, nullptr},
    {"rising punch starts once from a be-water duck",
     [](Player& p, PlayerSkills& s) {
       // The fighter is ducking here, as in the last row of this table, but `endDuck` must stay
       // false. The rising punch therefore takes the press before the duck can queue a punch;
       // doing both would spend one press twice.
       s.risingPUnlocked = true;
       p.swipedDown = p.ableToRisingP = p.ducking = p.beWater = true;
     },
     {"RisingPCor"}, [](const Player& p) { EXPECT_FALSE(p.endDuck); }},
    {"windmill follow-up replaces the light punch",
     [](Player& p, PlayerSkills& s) { s.windmillUnlocked = true; p.downBack = p.ableToLP = true; },
     {"WindmillSu"}, nullptr},
    {"fireball with 100 meter",
     [](Player& p, PlayerSkills& s) { s.fireballUnlocked = true; p.downForward = true; p.exMeter = 100; },
     {"BullehPa"}, nullptr},
    {"no fireball with 99 meter",
     [](Player& p, PlayerSkills& s) { s.fireballUnlocked = true; p.downForward = true; p.exMeter = 99; }, {},
     nullptr},
    {"windmill from a kip-up",
     [](Player& p, PlayerSkills&) { p.backForward = p.cancelable = p.kippingUp = true; }, {"Windmill"}, nullptr},
    {"duck queues the punch", [](Player& p, PlayerSkills&) { p.ducking = true; p.ableToLP = true; }, {},
     [](const Player& p) { EXPECT_TRUE(p.endDuck); EXPECT_EQ(p.queuedPunch, 1); }},
};

// The rows use EXPECT checks, so a failing row does not stop those after it, and the trace in
// RunPress puts the row's name on the failure.
TEST(PressPunchTest, DecisionTable) {
  for (const PressCase& c : kPunchCases) RunPress(c, &Player::pressPunch);
}

// Much of this table mirrors the punch table, but the air window does not. A kick there starts the
// same JumpingPunchCor, and in be-water it sets `doingJK` without starting anything, where a punch
// starts JumpKickCor. The parry row expects a single press to raise `queuedKick` to 2.
const std::vector<PressCase> kKickCases = {
    {"controls off", [](Player& p, PlayerSkills&) { p.controlsBool = false; p.ableToLK = true; }, {}, nullptr},
    {"knocked out behind the end screen",
     [](Player& p, PlayerSkills& s) {
       // With `backForward` and the windmill skill set, this is the last row of the table plus a
       // light kick permission and the knock-out. The press must start neither the windmill nor
       // the kick.
       p.KnockOutBool = true;
       p.ableToLK = true;
       p.backForward = true;
       s.windmillUnlocked = true;
     },
     {}, nullptr},
    {"idle light kick", [](Player& p, PlayerSkills&) { p.ableToLK = true; }, {"LightKickCor"},
     [](const Player& p) { EXPECT_EQ(p.queuedKick, 0); }},
    {"punch into kick starts one light kick",
     [](Player& p, PlayerSkills&) { p.ableToLK = true; p.doingMP = true; }, {"LightKickCor"}, nullptr},
    {"second light kick", [](Player& p, PlayerSkills&) { p.startersDone = 1; p.rapidKick = true; },
     {"SecondLightKickCor"}, nullptr},
    {"light kick queues a medium kick", [](Player& p, PlayerSkills&) { p.doingLK = p.ableToMK = true; }, {},
     [](const Player& p) { EXPECT_TRUE(p.queueMK); }},
    {"medium kick queues a hard kick", [](Player& p, PlayerSkills&) { p.doingMK = p.ableToHK = true; }, {},
     [](const Player& p) { EXPECT_TRUE(p.queueHK); }},
    {"light punch queues a light kick", [](Player& p, PlayerSkills&) { p.doingLP = true; }, {},
     [](const Player& p) { EXPECT_TRUE(p.queueLK); }},
    {"parry queues the kick twice", [](Player& p, PlayerSkills&) { p.parryingRight = true; p.ableToLK = true; }, {},
     [](const Player& p) { EXPECT_EQ(p.queuedKick, 2); }},
    {"nunchaku light kick",
     [](Player& p, PlayerSkills&) { p.nunchakuStance = p.ableToNLK = true; p.nunchakuMeter = 10; },
     {"NunchakuLightKick"}, nullptr},
    {"nunchaku cancel into swipe down",
     [](Player& p, PlayerSkills&) {
       // Unlike the punch table's cancel row, this one also sets `nunchakuStance`.
       p.nunchakuStance = p.doingNLK = p.ableToCancelNunchaku = true;
       p.nunchakuMeter = 10;
     },
     {"NunchakuSwipeDown"}, nullptr},
    {"air window kick", [](Player& p, PlayerSkills&) { p.jumpingPunchWindow = true; }, {"JumpingPunchCor"}, nullptr},
    {"air window in be-water sets the jump kick", [](Player& p, PlayerSkills&) { p.jumpingPunchWindow = p.beWater = true; },
     {}, [](const Player& p) { EXPECT_TRUE(p.doingJK); }},
    {"fireball with 100 meter",
     [](Player& p, PlayerSkills& s) { s.fireballUnlocked = true; p.downForward = true; p.exMeter = 100; },
     {"BullehPa"}, nullptr},
    {"windmill", [](Player& p, PlayerSkills& s) { s.windmillUnlocked = true; p.backForward = true; }, {"Windmill"},
     nullptr},
};

TEST(PressKickTest, DecisionTable) {
  for (const PressCase& c : kKickCases) RunPress(c, &Player::pressKick);
}

// Runs outside RunPress on purpose: the body is not moved to "PShielded" and the light permissions
// are not cleared. A kick that was both started and queued could then fire again inside the same
// press, and the one-element list would catch it.
TEST(PressKickTest, OneKickDuringAMediumPunchCountsOneKick) {
  FighterFixture f;
  f.ReadyToFight();
  Player& p = f.player();
  p.doingMP = true;
  const std::size_t mark = p.calls.size();
  p.pressKick();
  EXPECT_EQ(f.CallsSince(mark), Calls{"LightKickCor"});
}

TEST(KnockedOutInputTest, NoMoveStartsBehindTheEndScreenUntilTheRevive) {
  FighterFixture f;
  f.ReadyToFight();
  Player& p = f.player();
  f.skills().fireballUnlocked = true;
  p.exMeter = 100;
  // The skill, the meter and this flag are given before the knock-out, so the inputs tried later
  // have moves to start once the fighter is allowed to act again.
  p.ableComboSpecial = true;
  p.KnockOutBool = true;
  f.hub()->QueEndScreen();
  // What the end screen does to the fighter: the actions go, `controlsBool` stays.
  p.TurnOn(0);
  ASSERT_TRUE(p.controlsBool);

  // Ten inputs in a row. `downForward` is up for the two presses, which opens the fireball, and
  // down again before the swipes. The same lambda runs before and after the revive, so the
  // different results come from the fighter's state and not from the inputs.
  auto tryEverything = [&] {
    p.downForward = true;
    p.pressPunch();
    p.pressKick();
    p.downForward = false;
    p.SwipeRight();
    p.SwipeDown();
    p.SwipeUp();
    p.SwipeLeft();
    p.ParryL();
    p.ParryR();
    p.ParryLow();
    p.StickPickup();
  };
  // Read after TurnOn(0), because the fighter records its TurnOn calls in the same list.
  std::size_t mark = p.calls.size();
  tryEverything();
  EXPECT_EQ(f.CallsSince(mark), Calls{});
  // A refused swipe must not leave its flag behind either, since `swipedDown` is one of the flags
  // that open the rising punch.
  EXPECT_FALSE(p.swipedDown);

  p.Revive();
  // The fighter stands 1.8 s after the revive starts.
  f.runner().StepSeconds(1.85);
  // Moved forward so that calls recorded by the refused inputs and by the revive itself do not
  // count as answers to the second round.
  mark = p.calls.size();
  tryEverything();
  const Calls after = f.CallsSince(mark);
  // Looks for two moves instead of comparing the whole list, because ten inputs in a row may start
  // or block others. One move comes from the presses and one from the swipes, enough to show that
  // both ways in are open again.
  EXPECT_NE(std::find(after.begin(), after.end(), "BullehPa"), after.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "TwistDodgeCor"), after.end());
}

}  // namespace
