// Parries and swipes: each list ends at its first choice.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "tests/fighter/fighter_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// One row of a branch table. setup raises the flags for the branch, starts is the exact list of
// calls expected in order, and check is an optional look at the player afterwards.
struct EntryCase {
  std::string name;
  std::function<void(Player&, PlayerSkills&)> setup;
  Calls starts;
  std::function<void(const Player&)> check;
};

// Runs one row on a fixture of its own, so flags and buffers left by one row cannot reach the
// next. The entry is a pointer to a member function, which lets the parry and swipe tables share
// this runner.
void RunEntry(const EntryCase& c, void (Player::*entry)()) {
  SCOPED_TRACE(c.name);
  FighterFixture f;
  f.ReadyToFight();
  Player& p = f.player();
  // These permissions start off so that a row has to raise the ones its branch needs. Left on, an
  // earlier branch in the list could answer the input instead of the one under test.
  p.ableToParry = p.ableToShortJump = p.ableToDuck = false;
  p.ableComboSpecial = false;
  c.setup(p, f.skills());
  // The mark is taken after setup, so calls recorded during the preparation are not compared.
  const std::size_t mark = p.calls.size();
  (p.*entry)();
  // The whole list is compared: an extra call, a missing one or a different order fails, and an
  // empty list means the input must start nothing.
  EXPECT_EQ(f.CallsSince(mark), c.starts);
  if (c.check) c.check(p);
}

// What differs between the three parry inputs. blockedByShell is true for ParryR alone: a raised
// shell stops that parry, while the left and low ones still start.
struct ParryEntry {
  void (Player::*entry)();
  const char* sequence;
  bool Player::*flag;  // null: the sequence raises it
  bool blockedByShell;
};

// Crosses three inputs with eight situations, 24 runs in all. The situations are built inside the
// loop because the expected sequence and the shell's effect depend on the input.
TEST(ParryTest, EachBranchForEachDirection) {
  const std::vector<ParryEntry> entries = {
      {&Player::ParryL, "ParryLCoroutine", &Player::parryingLeft, false},
      {&Player::ParryLow, "ParryLowCoroutine", &Player::parryingLow, false},
      {&Player::ParryR, "ParryCoroutine", nullptr, true}};
  for (const ParryEntry& e : entries) {
    SCOPED_TRACE(e.sequence);
    const std::vector<EntryCase> cases = {
        {"controls off", [](Player& p, PlayerSkills&) { p.controlsBool = false; p.ableToParry = true; }, {}, nullptr},
        {"parry", [](Player& p, PlayerSkills&) { p.ableToParry = true; }, {e.sequence},
         [e](const Player& p) {
           // ParryR has no flag to look at here, and reading through a null member pointer is
           // undefined, so the check is skipped for it.
           if (e.flag != nullptr) {
             EXPECT_TRUE(p.*e.flag);
           }
         }},
        {"hurt", [](Player& p, PlayerSkills&) { p.ableToParry = p.hurtBool = true; }, {}, nullptr},
        {"counter attack in be-water",
         [](Player& p, PlayerSkills& s) { p.ableToParry = p.beWater = true; s.counterAttackUnlocked = true; },
         {"StunAtk", "ShuiDone"}, nullptr},
        {"be-water without the counter still parries", [](Player& p, PlayerSkills&) { p.ableToParry = p.beWater = true; },
         {e.sequence}, nullptr},
        {"nunchaku parry", [](Player& p, PlayerSkills&) { p.ableToParry = p.nunchakuStance = true; },
         {"NunchakuParry"}, nullptr},
        {"air parry", [](Player& p, PlayerSkills& s) { p.jumpingPunchWindow = true; s.airParryUnlocked = true; },
         {"AirParry"}, nullptr},
        {"raised shell", [](Player& p, PlayerSkills&) { p.ableToParry = p.shielded = true; },
         e.blockedByShell ? Calls{} : Calls{e.sequence}, nullptr},
    };
    for (const EntryCase& c : cases) RunEntry(c, e.entry);
  }
}

// Rows often raise ableToShortJump together with a stronger condition, to show which one wins. A
// nunchaku meter of 5 gives the nunchaku move, while 0 falls through to ShortJump. Likewise the
// wall-jump skill turns a duck into Jump2, but with dashing added nothing starts.
TEST(SwipeUpTest, OneRowPerBranch) {
  const std::vector<EntryCase> cases = {
      {"controls off", [](Player& p, PlayerSkills&) { p.controlsBool = false; p.ableToShortJump = true; }, {}, nullptr},
      {"shield switch", [](Player& p, PlayerSkills&) { p.shielded = p.ableToShortJump = true; },
       {"ShieldSwitchCor(0)"}, nullptr},
      {"nunchaku swipe up",
       [](Player& p, PlayerSkills&) { p.inNunchakuMode = p.ableToShortJump = true; p.nunchakuMeter = 5; },
       {"NunchakuSwipeUp"}, nullptr},
      {"empty nunchaku falls through to the short jump",
       [](Player& p, PlayerSkills&) { p.inNunchakuMode = p.ableToShortJump = true; p.nunchakuMeter = 0; },
       {"ShortJump"}, nullptr},
      {"be-water jump", [](Player& p, PlayerSkills&) { p.beWater = p.ableToShortJump = true; }, {"Jump2"}, nullptr},
      {"duck into a short jump", [](Player& p, PlayerSkills&) { p.ducking = true; }, {"ShortJump"}, nullptr},
      {"wall-jump skill jumps from a duck",
       [](Player& p, PlayerSkills& s) { p.ducking = true; s.wallJumpUnlocked = true; }, {"Jump2"}, nullptr},
      {"wall-jump skill while dashing",
       [](Player& p, PlayerSkills& s) { p.ducking = p.dashing = true; s.wallJumpUnlocked = true; }, {}, nullptr},
      {"short jump", [](Player& p, PlayerSkills&) { p.ableToShortJump = true; }, {"ShortJump"}, nullptr},
      {"cancel into a jump", [](Player& p, PlayerSkills&) { p.swipedDown = p.cancelable = true; }, {"Jump2"}, nullptr},
  };
  for (const EntryCase& c : cases) RunEntry(c, &Player::SwipeUp);
}

// The first row raises the conditions for the shield, the nunchaku and the duck at once and
// expects only ShieldSwitchCor(1), so one swipe cannot start two moves. The second drops the
// shield and the nunchaku move then beats the duck.
TEST(SwipeDownTest, ExactlyOneBranch) {
  const std::vector<EntryCase> cases = {
      {"shield switch beats the rest",
       [](Player& p, PlayerSkills&) { p.shielded = p.inNunchakuMode = p.ableToDuck = true; p.nunchakuMeter = 5; },
       {"ShieldSwitchCor(1)"}, nullptr},
      {"nunchaku swipe down beats the duck",
       [](Player& p, PlayerSkills&) { p.inNunchakuMode = p.ableToDuck = true; p.nunchakuMeter = 5; },
       {"NunchakuSwipeDown"}, nullptr},
      {"stomp from a short jump",
       [](Player& p, PlayerSkills& s) { p.duringShortJump = p.ableToDuck = true; s.stompUnlocked = true; },
       {"OTGFromShortJumpCor"}, nullptr},
      {"duck", [](Player& p, PlayerSkills&) { p.ableToDuck = p.doingTwist = true; }, {"Duck"}, nullptr},
      {"no duck in the air", [](Player& p, PlayerSkills&) { p.ableToDuck = p.jumping = true; }, {}, nullptr},
      {"sweep from the twist",
       [](Player& p, PlayerSkills& s) { p.doingTwist = true; s.twistSweepUnlocked = true; }, {"SweepFromTwist"},
       nullptr},
  };
  for (const EntryCase& c : cases) RunEntry(c, &Player::SwipeDown);
}

TEST(SwipeDownTest, TheBufferStartsOnlyOnce) {
  FighterFixture f;
  f.ReadyToFight();
  Player& p = f.player();
  p.SwipeDown();
  // The second swipe comes at 0.3 s, while the first one's buffer is still open. At 0.45 s the
  // flag must already be down: the first buffer has run out, and the second swipe neither extended
  // it nor opened another.
  f.runner().StepSeconds(0.3);
  p.SwipeDown();
  EXPECT_TRUE(p.swipedDown);
  f.runner().StepSeconds(0.15);
  // A second buffer would have held the flag to 0.7 s.
  EXPECT_FALSE(p.swipedDown);
  // The log line shows that the buffer reached its own end, rather than the flag having been
  // cleared some other way.
  EXPECT_TRUE(engine::Log::Contains("swipe downFalse"));
}

// The last row is the fallback: when no move starts, the swipe is remembered in swipedRight, and
// because swipedLeft was already set, backForward is raised as well.
TEST(SwipeRightTest, OneRowPerBranch) {
  const std::vector<EntryCase> cases = {
      {"controls off", [](Player& p, PlayerSkills&) { p.controlsBool = false; p.ableComboSpecial = true; }, {}, nullptr},
      {"air grab",
       [](Player& p, PlayerSkills& s) { p.jumping = p.grab620Window = p.ableComboSpecial = true; s.airGrabUnlocked = true; },
       {"Grab620Cor"}, nullptr},
      {"twist dodge", [](Player& p, PlayerSkills&) { p.ableComboSpecial = true; }, {"TwistDodgeCor"}, nullptr},
      {"a normal cancelled into the twist dodge",
       [](Player& p, PlayerSkills&) { p.ableComboSpecial = p.swipedLeft = p.doingNormal = p.cancelable = true; },
       {"TwistDodgeCor"}, nullptr},
      {"motion buffer otherwise", [](Player& p, PlayerSkills&) { p.swipedLeft = true; }, {},
       [](const Player& p) { EXPECT_TRUE(p.swipedRight); EXPECT_TRUE(p.backForward); }},
  };
  for (const EntryCase& c : cases) RunEntry(c, &Player::SwipeRight);
}

// Swiping right with the shield up swaps or throws the held object, so these tests need a renderer
// and a sprite list that the plain fixture is not given. Build must run first in each test, since
// it fills both fixture_ and renderer_.
class ShieldedSwipeRightTest : public ::testing::Test {
 protected:
  static constexpr int kSprites = 4;  // index 0 unused, 1..3 the three shield levels

  void Build(int spriteCount) {
    FighterSceneOptions options;
    // The hook adds the renderer and the sprites to the scene the fixture builds, so the player
    // has them before ReadyToFight and before the shield flags are raised.
    options.extra = [this, spriteCount](engine::Scene& scene) {
      renderer_ = &scene.CreateObject("throwable").AddComponent<engine::SpriteRenderer>();
      Player* p = scene.Find("Player_prime")->GetComponent<Player>();
      p->throwableObj = renderer_;
      for (int i = 0; i < spriteCount; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        // The name carries the index, so Shown() can tell which list entry is displayed without
        // comparing pointers.
        sprite->name = "throwable" + std::to_string(i);
        p->throwableSprites.push_back(sprite);
      }
    };
    fixture_ = std::make_unique<FighterFixture>(options);
    fixture_->ReadyToFight();
    fixture_->player().shielded = true;
    fixture_->player().ableComboSpecial = true;
  }

  std::string Shown() const { return renderer_->sprite ? renderer_->sprite->name : "none"; }

  std::unique_ptr<FighterFixture> fixture_;
  // Points into the scene that fixture_ owns, so it is valid only as long as the fixture lives.
  engine::SpriteRenderer* renderer_ = nullptr;
};

// Level 2 must show list entry 2. The empty call list and the unset swipedRight show that the
// shield branch ends the input before either a twist dodge or the motion buffer, although
// ableComboSpecial is on.
TEST_F(ShieldedSwipeRightTest, ShowsTheLevelsSpriteOutsideTheShieldStatesAndStartsNothing) {
  Build(kSprites);
  Player& p = fixture_->player();
  p.shieldLevel = 2;
  const std::size_t mark = p.calls.size();
  p.SwipeRight();
  EXPECT_EQ(Shown(), "throwable2");
  EXPECT_EQ(fixture_->CallsSince(mark), Calls{});
  EXPECT_FALSE(p.swipedRight);
}

TEST_F(ShieldedSwipeRightTest, ThrowsFromTheShieldStates) {
  Build(kSprites);
  Player& p = fixture_->player();
  p.shieldLevel = 3;
  for (const char* state : {"PShielded", "PshieldUp"}) {
    // The body is moved into the state before the mark is taken, so the compared calls come from
    // the swipe alone.
    fixture_->BodyTo(state);
    const std::size_t mark = p.calls.size();
    p.SwipeRight();
    EXPECT_EQ(fixture_->CallsSince(mark), Calls{"ThrowObjectInHands"}) << state;
    // The level picks what is thrown; in the hands the shell always shows its picture 2.
    EXPECT_EQ(p.ObjectToThrow, 3);
    EXPECT_EQ(Shown(), "throwable2");
  }
}

// With two sprites the valid indices are 0 and 1. Level 2 is one past the end, 5 is far past it
// and -1 lies below it; for each, the picture shown must stay as it was.
TEST_F(ShieldedSwipeRightTest, ALevelWithoutASpriteShowsNothing) {
  Build(2);
  Player& p = fixture_->player();
  const std::string atStart = Shown();  // the set-up shows picture 0
  for (const int level : {2, 5, -1}) {
    p.shieldLevel = level;
    p.SwipeRight();
    EXPECT_EQ(Shown(), atStart) << level;
  }
  EXPECT_TRUE(engine::Log::Contains("Player: no throwable sprite 2"));
}

}  // namespace
