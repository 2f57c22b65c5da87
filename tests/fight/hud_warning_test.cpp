/*
 * Checks the flashing lane warnings of the fight HUD: their frames, fade, reuse and side limits. A
 * lane has two images, its own index and that index plus three, and a warning moves to the second
 * while the first is busy. The tests start warnings through the hub, step by frames and turn the
 * shown sprite back into its index in warningSprites. Because the flash runs on scaled time,
 * stopping the time scale freezes it.
 */
#include <ostream>
#include <string>
#include <vector>

#include "engine/time/time.h"
#include "tests/fight/hud_fixture.h"

namespace {

class WarningTest : public HudFixture {
 protected:
  // Steps to the middle of the n-th tenth of a second since the call, away from the frame edges.
  void StepToTenth(int n) {
    // A tenth is 6 frames and the 3 lands mid-way: n = 1 stops at frame 9, then n = 2 steps 6 more
    // to frame 15. Later calls need a larger n, and frames stepped directly through run aren't
    // counted.
    const int frames = n * 6 + 3 - framesDone;
    run.StepFrames(frames);
    framesDone += frames;
  }
  // Gives -1 when the image shows none of the warning sprites.
  int frame(engine::Image& image) {
    const auto& sprites = hub().warningSprites;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      if (sprites[i] == image.sprite) return static_cast<int>(i);
    }
    return -1;
  }
  int framesDone = 0;
};

TEST_F(WarningTest, FlashesThenFadesThenFreesTheLane) {
  LoadFight();
  hub().RocketModeWarning(1);
  engine::Image& lane = warning(1);
  std::vector<int> frames = {frame(lane)};
  EXPECT_FLOAT_EQ(lane.color.a, 1);
  for (int tenth = 1; tenth <= 3; ++tenth) {
    StepToTenth(tenth);
    frames.push_back(frame(lane));
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 0, 1}));
  StepToTenth(6);
  const float midFade = lane.color.a;
  EXPECT_LT(midFade, 1);
  EXPECT_GT(midFade, 0);
  StepToTenth(11);
  EXPECT_LT(lane.color.a, midFade);
  // The lane is free again: the next warning flashes on its first image.
  warning(4).sprite = nullptr;
  hub().RocketModeWarning(1);
  EXPECT_EQ(frame(lane), 0);
  EXPECT_FLOAT_EQ(lane.color.a, 1);
  // Image 4 is the second one of lane 1. It was emptied beforehand, so a warning wrongly sent
  // there would have given it a sprite.
  EXPECT_EQ(warning(4).sprite, nullptr);
}

TEST_F(WarningTest, BusyLaneUsesItsSecondImageAndAThirdReusesIt) {
  LoadFight();
  hub().RocketModeWarning(0);
  run.StepFrames(12);
  hub().RocketModeWarning(0);
  EXPECT_EQ(frame(warning(3)), 0);
  EXPECT_FLOAT_EQ(warning(3).color.a, 1);
  // The first warning is now 21 frames old and the second 9, which puts both on frame 1.
  run.StepFrames(9);
  EXPECT_EQ(frame(warning(3)), 1);
  EXPECT_EQ(frame(warning(0)), 1);
  hub().RocketModeWarning(0);
  EXPECT_EQ(frame(warning(3)), 0);   // restarted on the second image
  EXPECT_LT(warning(0).color.a, 1);  // the first image is fading untouched
}

TEST_F(WarningTest, SidesOutsideTheLanesAreIgnoredByBothForms) {
  LoadFight();
  std::vector<engine::Color> before;
  for (int i = 0; i < 6; ++i) before.push_back(warning(i).color);
  // With the sprites emptied, any write to an image shows up.
  for (int i = 0; i < 6; ++i) warning(i).sprite = nullptr;
  for (int side : {3, -1, 99}) {
    hub().RocketModeWarning(side);
    hub().RocketModeWarning(side, 0);
    hub().RocketModeWarning(side, 1);
  }
  run.StepSeconds(0.2);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(warning(i).color, before[static_cast<std::size_t>(i)]) << "image " << i;
    EXPECT_EQ(warning(i).sprite, nullptr) << "image " << i;
  }
}

struct ParryRow {
  bool pinkParry;
  int type;
  int firstFrame;
};

std::ostream& operator<<(std::ostream& out, const ParryRow& r) {
  return out << "pink " << r.pinkParry << " type " << r.type;
}

class ParryWarningTest : public WarningTest, public ::testing::WithParamInterface<ParryRow> {};

TEST_P(ParryWarningTest, ParryableOnlyWithThirdEyeAndTypeZero) {
  fighter.pinkParry = GetParam().pinkParry;
  LoadFight();
  hub().RocketModeWarning(2, GetParam().type);
  EXPECT_EQ(frame(warning(2)), GetParam().firstFrame);
  StepToTenth(1);
  EXPECT_EQ(frame(warning(2)), GetParam().firstFrame + 1);
}

// Only the first row may use the frame pair 2 and 3; the others flash with 0 and 1.
INSTANTIATE_TEST_SUITE_P(Types, ParryWarningTest,
                         ::testing::Values(ParryRow{true, 0, 2}, ParryRow{true, 1, 0}, ParryRow{false, 0, 0},
                                           ParryRow{false, 1, 0}));

TEST_F(WarningTest, StandsStillAtTimeScaleZero) {
  LoadFight();
  hub().RocketModeWarning(1);
  StepToTenth(1);
  world.time().SetTimeScale(0);
  const int held = frame(warning(1));
  run.StepSeconds(2);
  EXPECT_EQ(frame(warning(1)), held);
  EXPECT_FLOAT_EQ(warning(1).color.a, 1);
  world.time().SetTimeScale(1);
  // From frame 9, five more reach frame 14, inside the next tenth, so the sprite must have
  // changed.
  run.StepFrames(5);
  EXPECT_NE(frame(warning(1)), held);
}

}  // namespace
