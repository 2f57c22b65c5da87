// Cutting a running normal short: by a flag of the interruption set or by a hit that clears the
// running flags, at every member of the chain, and what the next chain then finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "tests/fighter/normals_fixture.h"

namespace {
using Tap = NormalsFixture::Tap;

struct Member {
  const char* name;
  std::vector<Tap> taps;
  double cutAt;  // after the member's first wait, while its hitbox is out
  const char* param;
  const char* state;
  std::string codesBefore;
  std::string flagPathEnd;  // what the interruption path sends
  std::string hurtPathEnd;  // what the hurt, which clears the running flags, leads to
};

// A cut second light keeps just the e1 or e2 it had before the cut; played out, the chain sends
// that code twice. The first lights and the hard moves send their end code only on the hurt path,
// the medium moves on both.
const std::vector<Member> kMembers{
    {"LightPunch", {{'P', 0}}, 0.15, "LP", "P_LP", "s1", "", "e1"},
    {"SecondLightPunch", {{'P', 0}, {'P', 0.10}}, 0.35, "2LP", "P_2LP", "s1 s10 e1", "", ""},
    {"LightKick", {{'K', 0}}, 0.15, "LK", "P_LK", "s2", "", "e2"},
    {"SecondLightKick", {{'K', 0}, {'K', 0.10}}, 0.35, "2LK", "P_2LK", "s2 s12 e2", "", ""},
    {"MediumPunch", {{'P', 0}, {'P', 0.25}}, 0.50, "MP", "P_MP", "s1 s3", "e3", "e3"},
    {"MediumKick", {{'K', 0}, {'K', 0.25}}, 0.50, "MK", "P_MK", "s2 s4", "e4", "e4"},
    {"HardPunch", {{'P', 0}, {'P', 0.25}, {'P', 0.52}}, 0.90, "HP", "P_HP", "s1 s3 s5", "", "e5"},
    {"HardKick", {{'P', 0}, {'P', 0.25}, {'K', 0.52}}, 0.90, "HK", "P_HK", "s1 s3 s6", "", "e6"},
};

void PrintTo(const Member& m, std::ostream* os) { *os << m.name; }

// Hurt also clears the running move flags and the starter count; HurtBool raises only hurtBool, so
// the two can take different ways out of the move.
enum class Cut { Hurt, HurtBool, Special, Super, Water, DP };
const char* CutName(Cut c) {
  switch (c) {
    case Cut::Hurt:
      return "Hurt";
    case Cut::HurtBool:
      return "HurtBool";
    case Cut::Special:
      return "Special";
    case Cut::Super:
      return "Super";
    case Cut::Water:
      return "Water";
    case Cut::DP:
      return "DP";
  }
  return "";
}
void PrintTo(Cut c, std::ostream* os) { *os << CutName(c); }

void Apply(NormalsFixture& f, Cut cut) {
  Player& p = f.player();
  switch (cut) {
    case Cut::Hurt:
      f.Hurt();
      break;
    case Cut::HurtBool:
      p.hurtBool = true;
      break;
    case Cut::Special:
      p.doingSpecial = true;
      break;
    case Cut::Super:
      p.doingSuper = true;
      break;
    case Cut::Water:
      p.activatedWater = true;
      break;
    case Cut::DP:
      p.doingDP = true;
      break;
  }
}

std::string Joined(const std::string& a, const std::string& b) { return b.empty() ? a : a + " " + b; }

class CutTest : public ::testing::TestWithParam<std::tuple<Member, Cut>> {};

TEST_P(CutTest, StopsTheMoveAtOnceAndPutsItsHitboxAway) {
  const auto& [member, cut] = GetParam();
  NormalsFixture f;
  double lastTap = 0;
  for (const Tap& t : member.taps) lastTap = std::max(lastTap, t.at);
  // Play adds its tail after the last tap, so the time of that tap is taken off. For HardPunch
  // 0.90 - 0.52 leaves 0.38 s: the tap falls on frame 31, the tail adds 23 frames, and the cut
  // comes after 55 frames.
  f.Play(member.taps, member.cutAt - lastTap);
  // The three asserts before the cut prove that it hits the intended move with its hitbox out;
  // otherwise the checks after it could pass without a cut move.
  ASSERT_EQ(f.body().currentStateName(), member.state);
  ASSERT_EQ(Join(f.Codes()), member.codesBefore);
  auto anyHitboxOut = [&] {
    bool out = false;
    // The eight moves share these four boxes. Find is not checked for null, so this needs the
    // fighter built with hitboxes.
    for (const char* hitbox : {"HitLP", "HitLK", "HitHP", "HitHK"}) {
      out |= f.body().transform().Find(hitbox)->gameObject().GetComponent<engine::BoxCollider2D>()->enabled();
    }
    return out;
  };
  ASSERT_TRUE(anyHitboxOut());
  Apply(f, cut);
  f.StepFrame();
  EXPECT_NE(f.body().currentStateName(), member.state);
  EXPECT_FALSE(anyHitboxOut());
  for (engine::Animator* a : {&f.body(), f.head(), f.belt()}) EXPECT_FALSE(a->GetBool(member.param));
  const std::size_t entersAtCut = f.enters().size();
  f.Play({}, 1.0);
  EXPECT_EQ(f.enters().size(), entersAtCut);
  const bool hurt = cut == Cut::Hurt;
  EXPECT_EQ(Join(f.Codes()), Joined(member.codesBefore, hurt ? member.hurtPathEnd : member.flagPathEnd));
  // Of the 48 pairs, the five flag cuts of the hard punch are the ones expected to end with
  // doingNormal still set; Hurt ends it with the flag down.
  const bool hardPunchLeftover = !hurt && std::string(member.name) == "HardPunch";
  EXPECT_EQ(f.player().doingNormal, hardPunchLeftover);
}

INSTANTIATE_TEST_SUITE_P(Normals, CutTest,
                         ::testing::Combine(::testing::ValuesIn(kMembers),
                                            ::testing::Values(Cut::Hurt, Cut::HurtBool, Cut::Special,
                                                              Cut::Super, Cut::Water, Cut::DP)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  CutName(std::get<1>(info.param));
                         });

// A second light move tapped for, whose starter is cut before the grant, must not come out in
// a later chain.
struct WaiterCase {
  const char* name;
  char limb;
  Cut cut;
  std::string codes;
  // The growth of kicksPracticed over both chains: in KickHurt the 3 is the first kick, the
  // given-up second and the kick of the later chain.
  int kicks;
};

void PrintTo(const WaiterCase& c, std::ostream* os) { *os << c.name; }

class SecondLightWaiterTest : public ::testing::TestWithParam<WaiterCase> {};

TEST_P(SecondLightWaiterTest, GivesUpWithItsChain) {
  const WaiterCase& c = GetParam();
  NormalsFixture f;
  const int kicksBefore = f.player().kicksPracticed;
  // The second tap falls on frame 6 and the cut comes after 8 frames, before any s10 or s12 goes
  // out, so the second move is still only asked for.
  f.Play({{c.limb, 0}, {c.limb, 0.10}}, 0.02);
  Apply(f, c.cut);
  f.Play({}, 0.5);
  // The test lowers the cut's flag itself, so that the last tap starts a fresh chain. Clearing
  // both flags serves either kind of cut.
  f.player().hurtBool = false;
  f.player().doingSpecial = false;
  f.Play({{c.limb, 0}}, 1.0);
  EXPECT_EQ(Join(f.Codes()), c.codes);
  EXPECT_EQ(f.player().kicksPracticed - kicksBefore, c.kicks);
  EXPECT_FALSE(f.player().doing2LP || f.player().doing2LK);
}

INSTANTIATE_TEST_SUITE_P(Normals, SecondLightWaiterTest,
                         ::testing::Values(WaiterCase{"PunchHurt", 'P', Cut::Hurt, "s1 e1 s1 e1", 0},
                                           WaiterCase{"PunchSpecial", 'P', Cut::Special, "s1 s1 e1", 0},
                                           // The given-up second kick stays counted.
                                           WaiterCase{"KickHurt", 'K', Cut::Hurt, "s2 e2 s2 e2", 3},
                                           WaiterCase{"KickSpecial", 'K', Cut::Special, "s2 s2 e2", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A starter cut inside its second-light window, then a single tap: one move, one pair of codes.
struct WindowCase {
  const char* name;
  char limb;
  bool grantSecondKickFirst;
  std::string codes;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class RapidWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(RapidWindowTest, ClosesWithACutStarter) {
  const WindowCase& c = GetParam();
  NormalsFixture f;
  // Plays a whole double kick first, so that the case runs after a second kick has been granted
  // once. Taking the call count afterwards keeps its codes out of the comparison.
  if (c.grantSecondKickFirst) f.Play({{'K', 0}, {'K', 0.10}}, 1.0);
  const std::size_t from = f.bag()->calls.size();
  // One tap and five frames of tail, then the hurt. An s10 or s12 in the result would mean that
  // the window outlived its starter and took the later tap as a second light.
  f.Play({{c.limb, 0}}, 0.08);
  f.Hurt();
  f.Play({}, 0.5);
  f.player().hurtBool = false;
  f.Play({{c.limb, 0}}, 1.0);
  EXPECT_EQ(Join(f.Codes(from)), c.codes);
}

INSTANTIATE_TEST_SUITE_P(Normals, RapidWindowTest,
                         ::testing::Values(WindowCase{"Punch", 'P', false, "s1 e1 s1 e1"},
                                           WindowCase{"Kick", 'K', false, "s2 e2 s2 e2"},
                                           WindowCase{"KickAfterAGrant", 'K', true, "s2 e2 s2 e2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NormalsCutTest, AMediumRequestLeftByACutPunchIsServedByTheNextPunch) {
  NormalsFixture f;
  // The medium tap lands on frame 13 and the cut comes after 16 frames, ahead of the light punch's
  // release at 0.30 s (frame 18), so the request is queued but not yet served.
  f.Play({{'P', 0}, {'P', 0.22}}, 0.03);
  ASSERT_TRUE(f.player().queueMP);
  f.Hurt();
  f.Play({}, 0.5);
  f.player().hurtBool = false;
  f.Play({{'P', 0}}, 1.0);
  // Hurt() leaves queueMP alone. The single later tap therefore gives s1 and then s3, with no e1
  // between them.
  EXPECT_EQ(Join(f.Codes()), "s1 e1 s1 s3 e3");
}
}  // namespace
