// The ground normals end to end: taps on the entry points, the real clips' events and hitboxes,
// the bag's reports, and what a finished chain leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"
#include "tests/fighter/normals_fixture.h"

namespace {
using Tap = NormalsFixture::Tap;

// A finished chain must leave only the two light moves open and no starter or route step on the
// books. The six other permissions share one check, so a failure there doesn't say which of them
// stayed set.
void ExpectReady(const Player& p) {
  EXPECT_TRUE(p.ableToLP);
  EXPECT_TRUE(p.ableToLK);
  EXPECT_FALSE(p.ableToMP || p.ableToMK || p.ableToHP || p.ableToHK || p.ableTo4P || p.ableTo4K);
  EXPECT_EQ(p.startersDone, 0);
  EXPECT_EQ(p.targetCombo1Ar, (std::array<int, 3>{0, 0, 0}));
  EXPECT_FALSE(p.doingNormal);
}

// No "Pidle" between the first move state and the last one.
bool ChainStaysOffIdle(const std::vector<std::string>& trace) {
  auto moving = [](const std::string& s) { return s.rfind("P_", 0) == 0; };
  const auto first = std::find_if(trace.begin(), trace.end(), moving);
  const auto last = std::find_if(trace.rbegin(), trace.rend(), moving).base();
  // With no move in the trace, first is end() and last is begin(), a backwards range; returning
  // here keeps none_of from walking it and fails a chain that did not start.
  if (first == trace.end()) return false;
  return std::none_of(first, last, [](const std::string& s) { return s == "Pidle"; });
}

class ChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, PlaysThroughAndLeavesTheFighterReady) {
  const ChainCase& c = GetParam();
  NormalsFixture f;
  const int kicksBefore = f.player().kicksPracticed;
  f.Play(c.taps);
  EXPECT_EQ(Join(f.Codes()), c.codes);
  EXPECT_EQ(Join(f.EnterTags()), c.tags);
  EXPECT_EQ(f.player().kicksPracticed - kicksBefore, c.kicks);
  EXPECT_TRUE(f.lockstep());
  EXPECT_TRUE(ChainStaysOffIdle(f.trace()));
  EXPECT_EQ(f.body().currentStateName(), "Pidle");
  ExpectReady(f.player());
}

INSTANTIATE_TEST_SUITE_P(Normals, ChainTest, ::testing::ValuesIn(TapChains()),
                         [](const auto& info) { return std::string(info.param.name); });

// Frames are counted from the first tap's; the clips' times are from each state's entry.
TEST(NormalsChainTest, BlowsAndHandOversComeWhenTheClipsSay) {
  NormalsFixture f;
  f.Play({{'P', 0}, {'P', 0.25}, {'P', 0.52}});
  ASSERT_EQ(Join(f.Codes()), "s1 s3 s5 e5");
  ASSERT_EQ(f.enters().size(), 3u);
  // Allows one frame either way at 60 frames a second: 0.30 s is frame 18, so 17 to 19 pass.
  auto near = [](std::int64_t frame, double seconds) {
    return std::abs(frame - std::llround(seconds * 60)) <= 1;
  };
  const double mediumAt = 0.30;           // the light punch's release point
  // Each hand-over adds to the one before: the medium punch starts at 0.30 s, the hard punch at
  // 0.65 s (frame 39), and its end code is due at 1.20 s (frame 72).
  const double hardAt = mediumAt + 0.35;  // the medium punch's
  EXPECT_PRED2(near, f.codeFrames()[1], mediumAt);
  EXPECT_PRED2(near, f.codeFrames()[2], hardAt);
  EXPECT_PRED2(near, f.codeFrames()[3], hardAt + 0.55);  // the hard punch's phase 3
  EXPECT_PRED2(near, f.enters()[0].frame, 0.10);
  EXPECT_PRED2(near, f.enters()[1].frame, mediumAt + 0.15);
  EXPECT_PRED2(near, f.enters()[2].frame, hardAt + 0.20);
}

TEST(NormalsChainTest, KickIntoPunchNeverWritesTheSecondStep) {
  NormalsFixture f;
  int secondStep = 0;
  // The route is cleared by the end of a chain, so the highest value is gathered after each frame;
  // looking only once at the end would show 0 either way.
  f.everyFrame = [&] { secondStep = std::max(secondStep, f.player().targetCombo1Ar[1]); };
  f.Play({{'K', 0}, {'P', 0.08}, {'P', 0.35}});
  EXPECT_EQ(secondStep, 0);
}

TEST(NormalsChainTest, PunchIntoKickCountsTheLightKickOnce) {
  NormalsFixture f;
  int mostStarters = 0;
  // startersDone is back at 0 when the chain is over, so its peak is kept. It must reach 2, for
  // the light punch and the light kick, and no more.
  f.everyFrame = [&] { mostStarters = std::max(mostStarters, f.player().startersDone); };
  f.Play({{'P', 0}, {'P', 0.25}, {'K', 0.40}});
  const std::vector<std::string> codes = f.Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "s2"), 1);
  EXPECT_EQ(mostStarters, 2);
}

TEST(NormalsChainTest, MediumKickFromATapTargetLeavesTheRouteAlone) {
  NormalsFixture f;
  const int kicksBefore = f.player().kicksPracticed;
  bool routeTouched = false;
  f.everyFrame = [&] { routeTouched |= f.player().targetCombo1Ar != std::array<int, 3>{}; };
  // The move is called directly, so no light kick comes before it and the codes open with s4.
  f.player().MediumKick();
  f.Play({}, 1.0);
  EXPECT_EQ(Join(f.Codes()), "s4 e4");
  EXPECT_EQ(Join(f.EnterTags()), "LK");
  EXPECT_EQ(f.player().kicksPracticed - kicksBefore, 1);
  EXPECT_FALSE(routeTouched);
  ExpectReady(f.player());
}

TEST(NormalsChainTest, OutsideTheFightNoCodesAreSentAndTheMovesStillPlay) {
  NormalsFixture f(NormalsSceneOptions{.sceneIndex = 1});
  ASSERT_FALSE(f.player().inVSMode);
  f.Play({{'P', 0}, {'P', 0.25}, {'P', 0.52}});
  EXPECT_TRUE(f.bag()->calls.empty());
  EXPECT_EQ(Join(f.EnterTags()), "LP LP HP");
  ExpectReady(f.player());
}

TEST(NormalsChainTest, TheSwingSoundPlaysOncePerHardPunchOnly) {
  NormalsFixture f;
  auto swings = [&] {
    const std::vector<std::string> played = f.audio().world().audio().recording()->PlayedClips();
    return std::count(played.begin(), played.end(), "swingArm");
  };
  f.Play({{'P', 0}, {'P', 0.25}, {'K', 0.52}});
  EXPECT_EQ(swings(), 0);
  // The recording holds both chains, so the 1 below is the total: the punch, punch, kick chain
  // added nothing and the hard punch added one.
  f.Play({{'P', 0}, {'P', 0.25}, {'P', 0.52}});
  EXPECT_EQ(swings(), 1);
}

TEST(NormalsChainTest, HardKicksAreNotCounted) {
  NormalsFixture f;
  const int before = f.player().kicksPracticed;
  f.Play({{'P', 0}, {'P', 0.25}, {'K', 0.52}});
  EXPECT_EQ(f.player().kicksPracticed, before);
}

// A stored count at the top stays there instead of wrapping.
TEST(NormalsChainTest, KickCountAtTheTopOfTheStoreStaysThere) {
  // The pref is written before the scene loads, so the fighter starts with it. One more added to
  // the largest int would be signed overflow, which C++ leaves undefined.
  NormalsFixture f(NormalsSceneOptions{.prefs = {{"KicksPracticed", std::numeric_limits<int>::max()}}});
  f.Play({{'K', 0}});
  EXPECT_EQ(f.player().kicksPracticed, std::numeric_limits<int>::max());
  EXPECT_EQ(Join(f.Codes()), "s2 e2");
}

TEST(NormalsChainTest, WithoutHeadAndBeltAChainRunsAndSaysWhatIsMissing) {
  NormalsFixture f(NormalsSceneOptions{.withHeadAndBelt = false});
  f.Play({{'P', 0}, {'P', 0.25}, {'P', 0.52}});
  EXPECT_EQ(Join(f.Codes()), "s1 s3 s5 e5");
  EXPECT_TRUE(engine::Log::Contains("Player: no head controller"));
  ExpectReady(f.player());
}

TEST(NormalsChainTest, AHeadControllerWithoutTheMovesParametersLeavesTheBodyPlaying) {
  NormalsFixture f;
  // The new controller has one state and no parameters, so the head stays in Pidle while the body
  // moves; lockstep() would be false here and is not checked.
  f.head()->SetController(engine::AnimatorController::FromJson(
      R"({"parameters": [], "layers": [{"states": [{"name": "Pidle", "loop": true}]}], "clips": {}})",
      "bare head"));
  f.Play({{'P', 0}, {'P', 0.25}, {'P', 0.52}});
  EXPECT_EQ(Join(f.Codes()), "s1 s3 s5 e5");
  EXPECT_EQ(Join(f.EnterTags()), "LP LP HP");
  EXPECT_TRUE(engine::Log::Contains("no parameter 'HP'"));
  ExpectReady(f.player());
}

TEST(NormalsChainTest, WithoutABagInTheFightAChainRunsAndSaysSo) {
  NormalsFixture f(NormalsSceneOptions{.withBag = false});
  // Outside the fight no codes go out either, so this makes sure that the missing bag is what is
  // tested. Codes() is empty without a bag, which leaves the hurt boxes' entries and the log line
  // about the hard kick's start to judge by.
  ASSERT_TRUE(f.player().inVSMode);
  f.Play({{'K', 0}, {'K', 0.25}, {'K', 0.62}});
  EXPECT_EQ(Join(f.EnterTags()), "LK LK HK");
  EXPECT_TRUE(engine::Log::Contains("Player: no bag to tell attack start 6"));
  ExpectReady(f.player());
}
}  // namespace
