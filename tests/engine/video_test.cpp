/*
 * Plays clips from a fixture table through a VideoPlayer and checks its clock, its end event and
 * the texture of the image it draws on. A scene is built before each test, then frames are stepped
 * by the headless runner at 60 per second, so frame counts stand for exact times. The image's
 * texture tells which state the player is in: "poster" at rest, "VIDEO: " plus the clip name while
 * playing or paused. The asset root and the log are shared static state, so both are set before
 * the scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/resources.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_clips.h"
#include "engine/video/video_player.h"

using namespace engine;

namespace {

const std::string kFixtures = std::string(DOJO_SOURCE_DIR) + "/tests/engine/fixtures";

// A canvas with a screen image and a player aimed at it; clips from the fixture table
// (Intro 2 s, Loop 0.5 s).
struct VideoTest : ::testing::Test {
  // Must stay above run, which is constructed with a reference to it and destroyed first.
  World world;
  HeadlessRunner run{world};
  VideoPlayer* player = nullptr;
  RawImage* screen = nullptr;
  // Counts loopPointReached calls, whether the clip finished for good or wrapped.
  int ends = 0;

  void SetUp() override {
    Resources::SetAssetRoot(kFixtures);
    Log::Clear();
    world.LoadSceneNow(0, "video", [this](Scene& s) {
      Object& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<Canvas>();
      screen = &s.CreateObject("Screen", &canvas.transform()).AddComponent<RawImage>();
      // The texture that must come back once a clip ends or is stopped.
      screen->texture = "poster";
      player = &s.CreateObject("Player").AddComponent<VideoPlayer>();
      // Left at its default, the player would start with the scene, as the last test shows.
      player->playOnAwake = false;
      player->targetImage = *screen;
    });
    player->loopPointReached.AddListener([this](VideoPlayer&) { ++ends; });
  }
  // The root is static, so the fixture path would otherwise carry over into later tests.
  void TearDown() override { Resources::SetAssetRoot(""); }
};

// A rejected entry looks the same as an absent one to Has, and Length answers 0 for an unknown
// name instead of failing.
TEST_F(VideoTest, ClipTableGivesLengthsAndRejectsBadOnes) {
  EXPECT_DOUBLE_EQ(VideoClips::Length("Intro"), 2.0);
  EXPECT_TRUE(VideoClips::Has("Loop"));
  EXPECT_FALSE(VideoClips::Has("Bad"));
  EXPECT_FALSE(VideoClips::Has("Words"));
  EXPECT_DOUBLE_EQ(VideoClips::Length("Nothing"), 0);
  EXPECT_TRUE(Log::Contains("clip 'Bad': length must be a positive number"));
}

// Asks for preparation in its Update on frame 2 and samples readiness every frame.
struct Preparer : Component {
  Ref<VideoPlayer> player;
  std::vector<bool> ready;
  void Update() override {
    // Prepare comes before the sample, so the entry for frame 2 shows whether readiness is
    // immediate.
    if (time().frameCount == 2) player->Prepare();
    ready.push_back(player->isPrepared());
  }
};

TEST_F(VideoTest, PrepareIsReadyOnTheNextFrame) {
  player->SetClip("Intro");
  Preparer& preparer = player->gameObject().AddComponent<Preparer>();
  preparer.player = *player;
  run.StepFrames(4);
  // One entry per frame: frame 1 is before the request, frame 2 makes it and still reads false,
  // frames 3 and 4 read true.
  EXPECT_EQ(preparer.ready, (std::vector<bool>{false, false, true, true}));
  EXPECT_DOUBLE_EQ(player->length(), 2.0);
  // Preparing alone does not start playback.
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoTest, PlaysForTheClipLengthInRealTimeShowingAPlaceholder) {
  player->SetClip("Intro");
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(screen->texture, "VIDEO: Intro");
  world.time().SetTimeScale(0);  // a paused game does not hold the video
  // Asked for between frames, it is ready and running from the very next frame.
  run.StepFrames(60);
  EXPECT_NEAR(player->currentTime(), 1.0, 1e-5);
  EXPECT_TRUE(player->isPlaying());
  // That makes 121 frames, about 2.017 s: one frame past the 2 s clip, so rounding in the summed
  // time cannot leave it just short.
  run.StepFrames(61);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(screen->texture, "poster");
  // Idle frames after the end must not raise the event again.
  run.StepFrames(200);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(player->playedClips(), (std::vector<std::string>{"Intro"}));
}

TEST_F(VideoTest, LoopingClipWrapsAndReportsEachLoop) {
  player->SetClip("Loop");
  player->isLooping = true;
  player->Play();
  // A 0.5 s loop takes 30 frames, so 91 frames give three wraps and leave the clock about one
  // frame into the fourth pass.
  run.StepFrames(30 * 3 + 1);
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_LT(player->currentTime(), 0.5);
  EXPECT_EQ(screen->texture, "VIDEO: Loop");
}

TEST_F(VideoTest, PauseKeepsTheTimeAndStopRewinds) {
  player->SetClip("Intro");
  player->Play();
  run.StepFrames(30);
  player->Pause();
  // These 30 frames must not count: the clock stays at 0.5 s, and 30 more after resuming bring it
  // to 1.0 s.
  run.StepFrames(30);
  EXPECT_NEAR(player->currentTime(), 0.5, 1e-5);
  EXPECT_EQ(screen->texture, "VIDEO: Intro");
  player->Play();
  run.StepFrames(30);
  EXPECT_NEAR(player->currentTime(), 1.0, 1e-5);
  player->Stop();
  EXPECT_EQ(player->currentTime(), 0);
  EXPECT_FALSE(player->isPrepared());
  EXPECT_EQ(screen->texture, "poster");
  player->Play();
  // Three Play calls but two entries: resuming from a pause is not recorded, starting again after
  // Stop is.
  EXPECT_EQ(player->playedClips(), (std::vector<std::string>{"Intro", "Intro"}));
}

TEST_F(VideoTest, AClipWithNoLengthEndsAtOnceInsteadOfHangingTheScene) {
  player->SetClip("Missing");
  // Looping is the hard case, since a zero-length clip could wrap forever; the player must end
  // once and stop.
  player->isLooping = true;
  player->Play();
  EXPECT_TRUE(Log::Contains("clip 'Missing' is not in the clip table; length 0"));
  run.StepFrames(10);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(screen->texture, "poster");
}

TEST_F(VideoTest, PlayOnAwakeStartsWithTheObjectAndDisablingStops) {
  VideoPlayer* autoPlayer = nullptr;
  world.LoadSceneNow(1, "auto", [&](Scene& s) {
    // playOnAwake is untouched here, and the player is already running when LoadSceneNow returns,
    // before a frame is stepped.
    autoPlayer = &s.CreateObject("Player").AddComponent<VideoPlayer>();
    autoPlayer->SetClip("Intro");
  });
  EXPECT_TRUE(autoPlayer->isPlaying());
  run.StepFrames(10);
  // Deactivating the object acts like Stop rather than Pause, so the time goes back to 0.
  autoPlayer->gameObject().SetActive(false);
  EXPECT_FALSE(autoPlayer->isPlaying());
  EXPECT_EQ(autoPlayer->currentTime(), 0);
}

}  // namespace
