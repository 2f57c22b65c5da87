// The relay between the clips and the fighter: every event and phase it accepts changes exactly
// the flags of its row, only on the body's object, and nothing without a fighter.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "fighter/player.h"
#include "fighter/player_anim_events.h"
#include "tests/fighter/normals_fixture.h"

namespace {
using Flag = bool Player::*;

// Every flag an event can touch, and the running flags the idle event clears.
const std::map<std::string, Flag> kFlags{
    {"cancelable", &Player::cancelable},
    {"shuiCancelable", &Player::shuiCancelable},
    {"rapidPunch", &Player::rapidPunch},
    {"rapidKick", &Player::rapidKick},
    {"ableTo2LP", &Player::ableTo2LP},
    {"ableTo2LK", &Player::ableTo2LK},
    {"ableToMP", &Player::ableToMP},
    {"ableToMK", &Player::ableToMK},
    {"ableToLK", &Player::ableToLK},
    {"ableToHP", &Player::ableToHP},
    {"ableToHK", &Player::ableToHK},
    {"ableTo4P", &Player::ableTo4P},
    {"ableTo4K", &Player::ableTo4K},
    {"MPqueueDone", &Player::MPqueueDone},
    {"MKqueueDone", &Player::MKqueueDone},
    {"HPqueueDone", &Player::HPqueueDone},
    {"HKqueueDone", &Player::HKqueueDone},
    {"finishedLP", &Player::finishedLP},
    {"finishedLK", &Player::finishedLK},
    {"finishedMP", &Player::finishedMP},
    {"finishedMK", &Player::finishedMK},
    {"finishedHP", &Player::finishedHP},
    {"finishedHK", &Player::finishedHK},
    {"finished4P", &Player::finished4P},
    {"finished4K", &Player::finished4K},
    {"finishedNLP", &Player::finishedNLP},
    {"finishedNLK", &Player::finishedNLK},
    {"finishedNSU", &Player::finishedNSU},
    {"finishedNSD", &Player::finishedNSD},
    {"doingLP", &Player::doingLP},
    {"doingLK", &Player::doingLK},
    {"doing2LP", &Player::doing2LP},
    {"doing2LK", &Player::doing2LK},
    {"doingMP", &Player::doingMP},
    {"doingMK", &Player::doingMK},
    {"doingHP", &Player::doingHP},
    {"doingHK", &Player::doingHK},
    {"doing4P", &Player::doing4P},
    {"doing4K", &Player::doing4K},
    {"doingRisingP", &Player::doingRisingP},
    {"doing620", &Player::doing620},
    {"doingTwist", &Player::doingTwist},
    {"doingTwistKick", &Player::doingTwistKick},
    {"doingParry", &Player::doingParry},
    {"twistKickWindow", &Player::twistKickWindow},
    {"duringShortJump", &Player::duringShortJump},
    {"ableToCancelNunchaku", &Player::ableToCancelNunchaku},
    {"endDuck", &Player::endDuck},
    {"throwingDone", &Player::throwingDone},
    {"idling", &Player::idling},
};

// One line of the relay's table. `sets` must name each flag of kFlags that the event changes, with
// its value afterwards, because ExpectOnly demands that the flags left out stay put. An empty
// `phase` means the event is sent without an integer argument. `call` is compared as a whole
// string with the entries of Player::calls, argument included, as in "DemonHits(3)".
struct Row {
  std::string event;
  std::optional<int> phase;
  std::vector<std::pair<std::string, bool>> sets;
  std::string call;  // the fighter operation it reaches, if any
};

// Builds the readable part of a test's name. gtest allows only letters, digits and underscores
// there, so a minus sign is spelled out: LP with -1 gives "LPMinus1", LP with 2 gives "LP2", and a
// row without a phase gives the bare event.
std::string Name(const Row& r) {
  std::string out = r.event;
  if (r.phase) out += *r.phase < 0 ? "Minus" + std::to_string(-*r.phase) : std::to_string(*r.phase);
  return out;
}
// gtest finds this by argument-dependent lookup, so it has to stay in Row's namespace. Failure
// messages then show the short name instead of the row's raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << Name(r); }

using S = std::vector<std::pair<std::string, bool>>;
// Phases 0 to 2 are the same for HK, SpinKick and Sweep, so Rows() adds them in a loop from these
// three lists. Phase 3 ends a different move for each and is written out in the table.
const S kHardKick0{{"shuiCancelable", false}};
const S kHardKick1{{"cancelable", true}, {"shuiCancelable", true}};
const S kHardKick2{{"cancelable", false}};

// Builds the table anew on each call, once for the parameterised test and once for the test
// without a fighter. A row with neither flags nor a call, such as DP at phase 2, is a claim too:
// the event must leave everything in kFlags alone.
std::vector<Row> Rows() {
  std::vector<Row> rows{
      {"Cancellable", 5, {{"cancelable", true}}, ""},
      {"Cancellable", 0, {{"cancelable", false}}, ""},
      {"LP", 0, {{"rapidPunch", true}, {"shuiCancelable", false}}, ""},
      {"LP",
       1,
       {{"ableTo2LP", true},
        {"rapidPunch", false},
        {"ableToMP", true},
        {"cancelable", true},
        {"shuiCancelable", true}},
       ""},
      {"LP", 2, {{"MPqueueDone", true}, {"cancelable", false}}, ""},
      {"LP", 3, {{"ableToMP", false}, {"finishedLP", true}, {"doing2LP", false}}, ""},
      {"LK", 0, {{"rapidKick", true}, {"shuiCancelable", true}}, ""},
      {"LK",
       1,
       {{"ableTo2LK", true},
        {"shuiCancelable", false},
        {"rapidKick", false},
        {"ableToMK", true},
        {"cancelable", true}},
       ""},
      {"LK", 2, {{"MKqueueDone", true}, {"cancelable", false}}, ""},
      {"LK", 3, {{"ableToMK", false}, {"finishedLK", true}, {"doing2LK", false}}, ""},
      {"MP", 0, {{"doingMP", true}, {"ableToLK", true}, {"shuiCancelable", false}}, ""},
      {"MP", 1, {{"cancelable", true}, {"shuiCancelable", true}}, ""},
      {"MP", 2, {{"HKqueueDone", true}, {"HPqueueDone", true}, {"cancelable", false}}, ""},
      {"MP", 3, {{"ableToHP", false}, {"ableToHK", false}, {"doingMP", false}, {"finishedMP", true}}, ""},
      {"MP", 4, {{"ableToHK", true}, {"ableToLK", false}, {"ableToHP", true}}, ""},
      {"MK", 0, {{"shuiCancelable", false}}, ""},
      {"MK", 1, {{"ableToHP", true}, {"shuiCancelable", true}, {"ableToHK", true}, {"cancelable", true}}, ""},
      {"MK", 2, {{"HKqueueDone", true}, {"HPqueueDone", true}, {"cancelable", false}}, ""},
      {"MK", 3, {{"ableToHK", false}, {"ableToHP", false}, {"doingMK", false}, {"finishedMK", true}}, ""},
      {"HP", 0, {{"doingHP", true}, {"shuiCancelable", true}}, ""},
      {"HP", 1, {{"cancelable", true}, {"shuiCancelable", false}}, ""},
      {"HP", 2, {{"cancelable", false}}, ""},
      {"HP", 3, {{"ableToHP", false}, {"doingHP", false}, {"finishedHP", true}}, ""},
      {"HK", 3, {{"ableToHK", false}, {"doingHK", false}, {"finishedHK", true}}, ""},
      {"SpinKick", 3, {{"ableTo4P", false}, {"doing4P", false}, {"finished4P", true}}, ""},
      {"Sweep", 3, {{"ableTo4K", false}, {"doing4K", false}, {"finished4K", true}}, ""},
      {"RisingP", 0, {{"shuiCancelable", false}, {"doingRisingP", true}}, ""},
      {"RisingP", 1, {{"shuiCancelable", true}, {"cancelable", true}}, ""},
      {"RisingP", 2, {{"cancelable", false}}, ""},
      {"RisingP", 3, {{"doingRisingP", false}}, ""},
      {"Grab620", 0, {{"cancelable", false}}, ""},
      {"Grab620", 1, {{"cancelable", true}}, ""},
      {"Grab620", 2, {{"doing620", false}}, ""},
      {"TwistDodge", 0, {{"twistKickWindow", true}}, ""},
      {"TwistDodge", 1, {{"twistKickWindow", false}}, ""},
      {"TwistDodge", 2, {{"doingTwist", false}}, ""},
      {"WindmillFromKipUP", 0, {{"cancelable", true}}, ""},
      {"WindmillFromKipUP", 1, {{"cancelable", false}}, ""},
      {"WindmillFromKipUP", 2, {}, ""},
      {"DP", 0, {{"shuiCancelable", false}}, ""},
      {"DP", 1, {{"shuiCancelable", true}}, ""},
      {"DP", 2, {}, ""},
      {"ShortJump", 0, {{"duringShortJump", false}}, ""},
      {"ShortJump", 1, {{"duringShortJump", true}}, ""},
      {"ShortJump", 2, {}, ""},
      {"EndDuck", std::nullopt, {{"endDuck", true}}, ""},
      {"TwistKick", std::nullopt, {{"doingTwistKick", false}}, ""},
      {"ParryDone", std::nullopt, {{"doingParry", false}}, ""},
      {"ThrowNunchakuDone", std::nullopt, {{"throwingDone", true}}, ""},
      {"Idle",
       std::nullopt,
       {{"idling", true},
        {"doingLP", false},
        {"doingLK", false},
        {"doing2LP", false},
        {"doing2LK", false},
        {"doingMP", false},
        {"doingMK", false},
        {"doingHP", false},
        {"doingHK", false},
        {"doing4P", false},
        {"doing4K", false},
        {"doingRisingP", false},
        {"doing620", false},
        {"doingTwist", false},
        {"doingTwistKick", false},
        {"doingParry", false}},
       ""},
      {"SpawnFB", std::nullopt, {}, "SpawnFireball"},
      {"SpawnFBorNah", std::nullopt, {}, "BullehPaRBTimeToSpawnObj"},
      {"ThrowBall", std::nullopt, {}, "ThrowBallObject"},
      {"ThrowObject", 2, {}, "ThrowObject"},
      {"ThrowNunchaku", std::nullopt, {}, "ThrowNunchakuObj"},
      {"DemonStart", 3, {}, "DemonHits(3)"},
  };
  for (const char* hardKickLike : {"HK", "SpinKick", "Sweep"}) {
    rows.push_back({hardKickLike, 0, kHardKick0, ""});
    rows.push_back({hardKickLike, 1, kHardKick1, ""});
    rows.push_back({hardKickLike, 2, kHardKick2, ""});
  }
  // Pairs each nunchaku event with the finish flag that its phase 3 must raise. The cancel flag is
  // common to all four attacks: on at phase 1, off at the other three.
  const std::pair<const char*, const char*> nunchaku[] = {{"NunchakuLP", "finishedNLP"},
                                                          {"NunchakuLK", "finishedNLK"},
                                                          {"NunchakuSwipeUp", "finishedNSU"},
                                                          {"NunchakuSwipeDown", "finishedNSD"}};
  for (const auto& [event, finished] : nunchaku) {
    rows.push_back({event, 0, {{"ableToCancelNunchaku", false}}, ""});
    rows.push_back({event, 1, {{"ableToCancelNunchaku", true}}, ""});
    rows.push_back({event, 2, {{"ableToCancelNunchaku", false}}, ""});
    // The cancel flag is listed although phase 2 has cleared it already in a normal run. Snapshot
    // raises it first, so this row proves that phase 3 clears it without help from phase 2.
    rows.push_back({event, 3, {{"ableToCancelNunchaku", false}, {finished, true}}, ""});
  }
  // -1 and 7 lie outside the phases the table gives these events, where the highest is MP's 4. The
  // empty `sets` demands that such a number changes nothing, so a catch-all branch in the relay
  // would fail here. Cancellable is not in the list because its argument works as a switch: 5
  // turns its flag on.
  for (const char* phased :
       {"LP", "LK", "MP", "MK", "HP", "HK", "SpinKick", "Sweep", "RisingP", "WindmillFromKipUP", "DP",
        "ShortJump", "NunchakuLP", "NunchakuLK", "NunchakuSwipeUp", "NunchakuSwipeDown"}) {
    rows.push_back({phased, -1, {}, ""});
    rows.push_back({phased, 7, {}, ""});
  }
  // An argument of the wrong kind is ignored.
  rows.push_back({"LP", std::nullopt, {}, ""});
  return rows;
}

// Marks the argument as an integer only when the row has a phase. Otherwise the event keeps its
// default argument kind, which is how the LP row without a phase sends the wrong kind.
engine::AnimationEvent EventOf(const Row& r) {
  engine::AnimationEvent e;
  e.function = r.event;
  if (r.phase) {
    e.arg = engine::AnimationEvent::Arg::Int;
    e.intParameter = *r.phase;
  }
  return e;
}

// Sets every flag to `rest`, the row's flags to the opposite of what the row sets.
void Snapshot(Player& p, const Row& r, bool rest) {
  // The order of the two loops matters, since the first would wipe out the second. Starting the
  // row's flags at the opposite value makes an event that does nothing visible. For LP at phase 2
  // with `rest` false, MPqueueDone starts false, cancelable starts true and the others start
  // false. `at` throws on a flag name that kFlags lacks, so a misspelt row fails instead of
  // passing unnoticed.
  for (const auto& [name, flag] : kFlags) p.*flag = rest;
  for (const auto& [name, value] : r.sets) p.*kFlags.at(name) = !value;
}

// Checks all of kFlags against what Snapshot prepared with the same row and `rest`. With `acted`
// true the row's flags must have reached their values; with it false they must still hold the
// opposite. Flags outside the row must equal `rest` either way. EXPECT_EQ carries on after a
// failure, so one run names each wrong flag.
void ExpectOnly(const Player& p, const Row& r, bool rest, bool acted) {
  std::map<std::string, bool> expected;
  for (const auto& [name, flag] : kFlags) expected[name] = rest;
  for (const auto& [name, value] : r.sets) expected[name] = acted ? value : !value;
  for (const auto& [name, flag] : kFlags) EXPECT_EQ(p.*flag, expected[name]) << name;
}

// Counts exact matches only, so a call recorded with another argument does not count:
// "DemonHits(2)" would not satisfy the DemonStart row.
std::size_t CallsOf(const Player& p, const std::string& call) {
  return static_cast<std::size_t>(std::count(p.calls.begin(), p.calls.end(), call));
}

class RelayTest : public ::testing::TestWithParam<Row> {};

// Runs the row twice because one resting value can't show everything: with the flags at false, a
// stray write of false to an unrelated flag would go unseen, and the pass with true catches it. No
// frame is stepped between Snapshot and ExpectOnly, so only the dispatched event can account for a
// change.
TEST_P(RelayTest, ChangesExactlyItsRowOnTheBodyOnly) {
  const Row& row = GetParam();
  NormalsFixture f;
  Player& p = f.player();
  engine::Object& body = f.body().gameObject();
  for (bool rest : {false, true}) {
    // This loop needs the fixture's default options, which build the head and belt, since it
    // follows both pointers without a check.
    for (engine::Animator* other : {f.head(), f.belt()}) {
      p.calls.clear();
      Snapshot(p, row, rest);
      other->gameObject().DispatchAnimationEvent(EventOf(row));
      ExpectOnly(p, row, rest, false);
      EXPECT_EQ(CallsOf(p, row.call), 0u);
    }
    // Prepared again so that the body's event is judged from a known start, with no calls left
    // over from the head and belt.
    p.calls.clear();
    Snapshot(p, row, rest);
    body.DispatchAnimationEvent(EventOf(row));
    ExpectOnly(p, row, rest, true);
    // Exactly one call is expected, so an operation reached twice fails as well as one not
    // reached.
    EXPECT_EQ(CallsOf(p, row.call), row.call.empty() ? 0u : 1u);
  }
}

// The index keeps the names unique, as gtest requires, even if two rows give the same Name. The
// first row becomes "Cancellable5_0".
INSTANTIATE_TEST_SUITE_P(Normals, RelayTest, ::testing::ValuesIn(Rows()), [](const auto& info) {
  return Name(info.param) + "_" + std::to_string(info.index);
});

TEST(NormalsRelayTest, WithoutAFighterEventsDoNothingAndTheLackIsSaid) {
  // The complaint about the lack of a fighter is expected here, so it need not be echoed;
  // Log::Contains can still find it.
  engine::Log::SetEcho(false);
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner runner(world);
  engine::Object* body = nullptr;
  // The scene gets the relay on an object with the sprite's name and no Player at all. The
  // callback hands the object out through `body`, which the rest of the test uses.
  world.LoadSceneNow(2, "no fighter", [&](engine::Scene& scene) {
    body = &scene.CreateObject(std::string(SceneName::kPlayerSprite));
    body->AddComponent<PlayerAnimEvents>();
  });
  // Checked before the first event is sent, so the message has to come from setting up the scene
  // and not from a dispatch.
  EXPECT_TRUE(engine::Log::Contains("no Player on 'Player_prime'"));
  // Sends the whole table, including the rows that reach a fighter operation. Getting through the
  // loop is the check: a handler that used the null player would crash the test.
  for (const Row& row : Rows()) body->DispatchAnimationEvent(EventOf(row));
  runner.StepFrame();
  EXPECT_FALSE(body->GetComponent<PlayerAnimEvents>()->player);
}
}  // namespace
