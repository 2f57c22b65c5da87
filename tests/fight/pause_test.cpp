// The pause screen: the bell, the stop 0.1 s later, and every way out.
#include <string>

#include "common/current_exam.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/platform/scene_manager.h"
#include "engine/time/time.h"
#include "fight/pause_menu.h"
#include "scenes/scene_list.h"
#include "tests/fight/end_fixture.h"

namespace {

class PauseTest : public EndFixture {
 protected:
  PauseMenu& pause() { return *hub().GetComponent<PauseMenu>(); }
  engine::Object& canvas() { return named(HudName::kPauseCanvas); }
  // Reads the animator's flag, not the bell object, so it tells whether the ringing was asked for.
  bool ringing() { return named(HudName::kPauseButton).GetComponent<engine::Animator>()->GetBool("ToPlay2"); }
  engine::Time& time() { return world.time(); }
  // A press only takes effect on the next frame, so the canvas can't be checked before this step.
  void Press() {
    pause().PauseButtonPress();
    run.StepFrame();
  }
};

TEST_F(PauseTest, APressRingsTheBellThenStopsTimeUnderTheCanvas) {
  Fight();
  Press();
  EXPECT_TRUE(canvas().activeSelf());
  EXPECT_TRUE(ringing());
  // Time must still run here: the stop comes about 0.1 s after the press, and the bell rings in
  // between.
  EXPECT_FLOAT_EQ(time().timeScale(), 1);
  run.StepSeconds(0.05);
  EXPECT_TRUE(named(HudName::kBellRing).activeSelf());
  run.StepSeconds(0.1);
  EXPECT_TRUE(time().pauseHeld());
  EXPECT_FLOAT_EQ(time().timeScale(), 0);
  EXPECT_FALSE(ringing());
  // A hit-stop that ends under the pause cannot unpause it.
  time().SetTimeScale(1);
  // While the pause is held, a new time scale doesn't show; it reads 1 again only after the
  // resume.
  EXPECT_FLOAT_EQ(time().timeScale(), 0);
  pause().ResumeMethod2();
  EXPECT_FLOAT_EQ(time().timeScale(), 1);
  EXPECT_FALSE(canvas().activeSelf());
}

// The second press undoes the first before any frame has acted on them, so nothing opens. Once the
// game is paused, a press only writes a log line.
TEST_F(PauseTest, TwoPressesInOneFrameCancelAndAPressWhilePausedIsIgnored) {
  Fight();
  pause().PauseButtonPress();
  pause().PauseButtonPress();
  run.StepSeconds(0.5);
  EXPECT_FALSE(canvas().activeSelf());
  EXPECT_FLOAT_EQ(time().timeScale(), 1);
  Press();
  run.StepSeconds(0.2);
  engine::Log::Clear();
  Press();
  EXPECT_TRUE(engine::Log::Contains("already paused"));
  // Had the ignored press queued another stop, it would strike in the half second after this
  // resume.
  pause().ResumeMethod2();
  run.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(time().timeScale(), 1);  // no second stop waiting for time to run
}

// The key does flip isPaused, yet no canvas opens and time keeps running, so that flag alone
// doesn't mean the game has stopped.
TEST_F(PauseTest, TheBackKeyNeverPauses) {
  Fight();
  world.input().QueueKeyDown(engine::Key::Escape);
  run.StepSeconds(0.5);
  EXPECT_TRUE(pause().isPaused);
  EXPECT_FALSE(canvas().activeSelf());
  EXPECT_FLOAT_EQ(time().timeScale(), 1);
}

// A resume within the bell's 0.1 s must not leave a frozen game with no pause screen.
TEST_F(PauseTest, AnyWayOutInTheFirstTenthStopsThePendingPause) {
  Fight();
  Press();
  pause().ResumeMethod2();
  // Half a second passes well beyond the moment when the cancelled stop would have come.
  run.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(time().timeScale(), 1);
  EXPECT_FALSE(time().pauseHeld());
}

// One way of restarting: the exam stored before, the method used and the exam expected in the
// preferences afterwards.
struct Restart {
  int exam;
  bool sameExam;  // RestartLevel2
  int examAfter;
};

class RestartTest : public ::testing::TestWithParam<Restart> {};

// Builds its own world with the registered scenes, because the restart has to load a real fight
// again.
TEST_P(RestartTest, TheFightReloadsRunningWithTheRightMode) {
  const Restart r = GetParam();
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  RegisterGameScenes(world.sceneManager());
  world.prefs().SetInt(SaveKeys::kCurrentExam, r.exam);
  world.sceneManager().LoadNow(SceneIndex::kFight);
  run.StepSeconds(1);
  auto* pause = world.FindWithTag(ObjectTag::kUIManager)->GetComponent<PauseMenu>();
  pause->PauseButtonPress();
  run.StepSeconds(0.5);
  // Without a held pause the checks after the restart would pass for nothing, so the test stops
  // here.
  ASSERT_TRUE(world.time().pauseHeld());
  r.sameExam ? pause->RestartLevel2() : pause->RestartLevel();
  run.StepFrame();
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentExam, -1), r.examAfter);
  EXPECT_EQ(world.sceneManager().activeSceneIndex(), SceneIndex::kFight);
  // The hold belongs to the world's clock, which outlives the scene, so the restart has to release
  // it or the new fight would start frozen.
  EXPECT_FALSE(world.time().pauseHeld());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
  // The new fight leaves its intro: the controls come on.
  run.StepSeconds(5);
  EXPECT_TRUE(world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>()->controlsBool);
}

// Only the tutorial restarted through RestartLevel changes mode, to endless. RestartLevel2 keeps
// the tutorial, and exam 4 stays 4 either way.
INSTANTIATE_TEST_SUITE_P(Modes, RestartTest,
                         ::testing::Values(Restart{CurrentExam::kEndless, false, CurrentExam::kEndless},
                                           Restart{CurrentExam::kTutorial, false, CurrentExam::kEndless},
                                           Restart{4, false, 4}, Restart{CurrentExam::kTutorial, true, CurrentExam::kTutorial},
                                           Restart{4, true, 4}));

TEST(PauseMenuTest, LeavingForTheMenuRunsItAtNormalSpeed) {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  RegisterGameScenes(world.sceneManager());
  world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
  world.sceneManager().LoadNow(SceneIndex::kFight);
  run.StepSeconds(1);
  auto* pause = world.FindWithTag(ObjectTag::kUIManager)->GetComponent<PauseMenu>();
  pause->PauseButtonPress();
  // Waits past the 0.1 s delay, so the menu is chosen while time stands still.
  run.StepSeconds(0.5);
  pause->LevelSelect();
  run.StepFrames(2);
  EXPECT_EQ(world.sceneManager().activeSceneIndex(), SceneIndex::kMenu);
  // The menu must not inherit the stopped clock of the paused fight.
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
}

}  // namespace
