// Who a medium hands over to, what sticks between chains, the idle clip's race with a tap, and
// the two small members.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "tests/fighter/normals_fixture.h"

namespace {
using Tap = NormalsFixture::Tap;

struct BothHards {
  const char* name;
  std::vector<Tap> taps;
  std::string codes;
};
void PrintTo(const BothHards& c, std::ostream* os) { *os << c.name; }

class BothHardsTest : public ::testing::TestWithParam<BothHards> {};

TEST_P(BothHardsTest, TheMediumsLimbDecidesAndTheMediumStops) {
  const BothHards& c = GetParam();
  NormalsFixture f;
  bool mediumRanWithHard = false;
  f.everyFrame = [&] {
    const Player& p = f.player();
    mediumRanWithHard |= (p.doingHP || p.doingHK) && (p.doingMK || p.doingMP);
  };
  f.Play(c.taps);
  EXPECT_EQ(Join(f.Codes()), c.codes);
  EXPECT_FALSE(mediumRanWithHard);
}

INSTANTIATE_TEST_SUITE_P(
    Normals, BothHardsTest,
    ::testing::Values(
        BothHards{"MediumPunch", {{'P', 0}, {'P', 0.25}, {'P', 0.52}, {'K', 0.52}}, "s1 s3 s5 e5"},
        BothHards{"MediumKick", {{'K', 0}, {'K', 0.25}, {'P', 0.62}, {'K', 0.62}}, "s2 s4 s6 e6"},
        BothHards{"MediumKickToPunch", {{'K', 0}, {'K', 0.25}, {'P', 0.62}}, "s2 s4 s5 e5"}),
    [](const auto& info) { return std::string(info.param.name); });

// The medium punch's early window cancels into a light kick; after its phase 4 a kick only asks
// for the hard kick.
TEST(NormalsHandoverTest, AKickInTheMediumPunchCancelsEarlyAndQueuesLate) {
  NormalsFixture early;
  early.Play({{'P', 0}, {'P', 0.25}, {'K', 0.40}}, 0.02);
  EXPECT_TRUE(early.player().doingLK);
  EXPECT_FALSE(early.player().queueHK);
  NormalsFixture late;
  late.Play({{'P', 0}, {'P', 0.25}, {'K', 0.48}}, 0.02);
  EXPECT_FALSE(late.player().doingLK);
  EXPECT_TRUE(late.player().queueHK);
}

// Once a light kick has granted the second kick, the next pair comes out at the tap and cuts the
// light kick before its blow.
TEST(NormalsHandoverTest, ALaterSecondKickComesOutAtTheTap) {
  NormalsFixture f;
  f.Play({{'K', 0}, {'K', 0.10}}, 1.0);
  const std::size_t codesFrom = f.bag()->calls.size();
  const std::size_t entersFrom = f.enters().size();
  f.Play({{'K', 0}, {'K', 0.08}}, 0.0);
  // The superseded light kick ends at its poll in that same frame.
  EXPECT_EQ(Join(f.Codes(codesFrom)), "s2 s12 e2");
  f.Play({}, 1.0);
  EXPECT_EQ(f.enters().size() - entersFrom, 1u);
  EXPECT_EQ(Join(f.Codes(codesFrom)), "s2 s12 e2 e2");
}

// A tap on the frame the idle clip wraps, on the frame the chain went idle, or anywhere between,
// starts one clean light punch.
TEST(NormalsHandoverTest, ATapAnyFrameAfterAChainStartsACleanLightPunch) {
  constexpr int kIdleLoopFrames = 60;
  for (int offset = 0; offset <= kIdleLoopFrames + 2; ++offset) {
    NormalsFixture f;
    f.Play({{'P', 0}}, 0.0);
    while (f.body().currentStateName() != "Pidle") f.StepFrame();
    const std::size_t codesFrom = f.bag()->calls.size();
    const std::size_t entersFrom = f.enters().size();
    f.StepFrames(offset);
    f.player().pressPunch();
    f.StepFrame();
    EXPECT_TRUE(f.player().doingLP) << offset;
    f.Play({}, 1.0);
    EXPECT_EQ(Join(f.Codes(codesFrom)), "s1 e1") << offset;
    EXPECT_EQ(f.enters().size() - entersFrom, 1u) << offset;
  }
}

TEST(NormalsHandoverTest, EnteringIdleClearsLeftoverMoves) {
  NormalsFixture f;
  Player& p = f.player();
  p.doingMK = p.doingHP = p.doing2LK = true;
  p.idling = false;
  for (engine::Animator* a : {&f.body(), f.head(), f.belt()}) a->Play("Pidle");
  f.StepFrame();
  EXPECT_FALSE(p.doingMK || p.doingHP || p.doing2LK);
  EXPECT_TRUE(p.idling);
}

TEST(NormalsHandoverTest, TwistKickComboTogglesFromFalse) {
  NormalsFixture f;
  for (bool expected : {false, true, false}) {
    f.player().TwistKickCombo();
    for (engine::Animator* a : {&f.body(), f.head(), f.belt()})
      EXPECT_EQ(a->GetBool("TwistKickCombo"), expected);
  }
}

TEST(NormalsHandoverTest, AttackResetActsOnlyOnceItsTimeHasPassed) {
  NormalsFixture f;
  Player& p = f.player();
  f.body().SetBool("secondKick", true);
  f.body().SetBool("secondPunch", true);
  p.ableToJump = p.ableToParry = false;
  p.StartRoutine(p.AttackReset(0.5f));
  f.StepFrames(29);
  EXPECT_TRUE(f.body().GetBool("secondKick") && f.body().GetBool("secondPunch"));
  EXPECT_FALSE(p.ableToJump || p.ableToParry);
  f.StepFrames(2);
  EXPECT_FALSE(f.body().GetBool("secondKick") || f.body().GetBool("secondPunch"));
  EXPECT_TRUE(p.ableToJump && p.ableToParry);
}
}  // namespace
