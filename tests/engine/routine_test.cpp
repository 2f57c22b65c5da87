/*
 * Checks when routines and delayed calls start, resume and stop, using a component whose
 * coroutines write to a log as they pass each point. A test starts routines on that host, steps
 * the headless runner frame by frame and compares the log, the handles or the live count. Setup
 * steps one frame and clears the log, so expected frame numbers count from there. Waits of 0.1
 * seconds end on the sixth step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// The routines are members that read log, flag and time() after resuming, so the host has to
// outlive whatever is still suspended.
struct Host : Component {
  std::vector<std::string> log;
  int lateUpdates = 0;
  void LateUpdate() override { ++lateUpdates; }

  Routine Steps(float seconds) {
    log.push_back("begin");
    co_await Wait(seconds);
    log.push_back("after wait f" + std::to_string(time().frameCount));
  }
  Routine Frames() {
    log.push_back("f0");
    co_await NextFrame();
    log.push_back("f1");
  }
  Routine AtEnd() {
    co_await EndOfFrame();
    // Records the count at the moment of resuming, which tells whether LateUpdate had already run
    // in that frame.
    log.push_back("eof late=" + std::to_string(lateUpdates));
  }
  Routine RealWait(double s) {
    co_await WaitReal(s);
    log.push_back("real");
  }
  bool flag = false;
  Routine WaitFlag() {
    // The condition captures the host, not a copy of flag, so a change made by the test between
    // frames is seen.
    co_await Until([this] { return flag; });
    log.push_back("flag");
  }
  Routine Parent() {
    log.push_back("parent begin");
    // Awaits another routine on the same host; the parent stays suspended until that child ends.
    co_await Steps(0.1f);
    log.push_back("parent end");
  }
};

struct RoutineTest : ::testing::Test {
  World world;
  HeadlessRunner run{world};
  Host* host = nullptr;
  void SetUp() override {
    world.LoadSceneNow(0, "s", [](Scene& s) { s.CreateObject("host").AddComponent<Host>(); });
    host = world.Find("host")->GetComponent<Host>();
    // One step lets the new host go through a frame before a test begins, and clearing the log
    // drops anything written by then.
    run.StepFrame();
    host->log.clear();
  }
};

TEST_F(RoutineTest, StartRunsSynchronouslyToFirstWait) {
  host->StartRoutine(host->Steps(0.1f));
  EXPECT_EQ(host->log, std::vector<std::string>{"begin"});
  run.StepFrames(5);
  EXPECT_EQ(host->log.size(), 1u);
  run.StepFrame();
  ASSERT_EQ(host->log.size(), 2u);
  // One frame in setup plus the six stepped here gives frame 7.
  EXPECT_EQ(host->log[1], "after wait f7");
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroButFrameWaitsGoOn) {
  // Time is frozen before the routines start, so the scaled wait gains nothing during the steps
  // that follow, while waits on frames and real time carry on.
  world.time().SetTimeScale(0);
  host->StartRoutine(host->Steps(0.0f));
  auto slow = host->StartRoutine(host->Steps(0.1f));
  host->StartRoutine(host->Frames());
  host->StartRoutine(host->RealWait(0.05));
  run.StepFrame();
  // Wait(0) resumes on the next frame even with time frozen.
  EXPECT_NE(std::find(host->log.begin(), host->log.end(), "f1"), host->log.end());
  // Two Steps routines are running, but only the one with the zero wait may have passed it.
  EXPECT_EQ(std::count_if(host->log.begin(), host->log.end(),
                          [](const std::string& s) { return s.rfind("after wait", 0) == 0; }),
            1);
  run.StepFrames(60);
  EXPECT_TRUE(slow.running());
  EXPECT_NE(std::find(host->log.begin(), host->log.end(), "real"), host->log.end());
  world.time().SetTimeScale(1);
  // Six frames at normal speed are the full 0.1 seconds, so the wait picks up where it stood and
  // then ends.
  run.StepFrames(6);
  EXPECT_FALSE(slow.running());
}

TEST_F(RoutineTest, UntilAlreadyTrueDoesNotSuspend) {
  host->flag = true;
  host->StartRoutine(host->WaitFlag());
  EXPECT_EQ(host->log, std::vector<std::string>{"flag"});
  host->flag = false;
  host->log.clear();
  host->StartRoutine(host->WaitFlag());
  // The condition is false here, so the routine stays suspended; it is tested again on the next
  // step, after flag changes.
  run.StepFrame();
  EXPECT_TRUE(host->log.empty());
  host->flag = true;
  run.StepFrame();
  EXPECT_EQ(host->log, std::vector<std::string>{"flag"});
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  host->StartRoutine(host->AtEnd());
  const int before = host->lateUpdates;
  run.StepFrame();
  ASSERT_FALSE(host->log.empty());
  EXPECT_EQ(host->log.back(), "eof late=" + std::to_string(before + 1));
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEnds) {
  host->StartRoutine(host->Parent());
  // The child's first line is logged before StartRoutine returns, because awaiting a routine runs
  // it at once up to its own first wait.
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent begin", "begin"}));
  run.StepFrames(6);
  ASSERT_EQ(host->log.size(), 4u);
  EXPECT_EQ(host->log[3], "parent end");
}

TEST_F(RoutineTest, LiveCountFollowsEachHostsRunningRoutinesOnly) {
  RoutineScheduler& routines = world.routines();
  Host& other = world.activeScene()->CreateObject("other").AddComponent<Host>();
  host->flag = true;
  host->StartRoutine(host->WaitFlag());  // ends inside the start
  EXPECT_EQ(routines.liveCount(*host), 0);
  host->flag = false;
  host->StartRoutine(host->Parent());  // the parent and the child it awaits
  auto waiting = host->StartRoutine(host->WaitFlag());
  host->StartRoutine(host->Frames());
  other.StartRoutine(other.Steps(1.0f));
  // Parent, awaited child, flag wait and frame wait make four: a child counts separately from the
  // parent waiting on it.
  EXPECT_EQ(routines.liveCount(*host), 4);
  EXPECT_EQ(routines.liveCount(other), 1);
  run.StepFrame();
  EXPECT_EQ(routines.liveCount(*host), 3) << "the frame wait has ended";
  host->StopRoutine(waiting);
  host->StopRoutine(waiting);
  EXPECT_EQ(routines.liveCount(*host), 2) << "a second stop releases nothing more";
  run.StepFrames(6);
  EXPECT_EQ(routines.liveCount(*host), 0) << "the child's end lets the parent end as well";
  EXPECT_EQ(routines.liveCount(other), 1);
  // Deactivating the object ends its one-second wait, which still had most of its time to run.
  other.gameObject().SetActive(false);
  EXPECT_EQ(routines.liveCount(other), 0);
}

TEST_F(RoutineTest, StopByHandleAndDeactivationStopButComponentDisableDoesNot) {
  auto a = host->StartRoutine(host->Steps(0.1f));
  auto b = host->StartRoutine(host->Steps(0.1f));
  host->StopRoutine(a);
  EXPECT_FALSE(a.running());
  EXPECT_TRUE(b.running());
  // Disabling only the component leaves the routine running; deactivating the object stops it for
  // good, so a new one is started after reactivation.
  host->SetEnabled(false);
  EXPECT_TRUE(b.running());
  host->SetEnabled(true);
  host->gameObject().SetActive(false);
  EXPECT_FALSE(b.running());
  host->gameObject().SetActive(true);
  auto c = host->StartRoutine(host->Steps(0.1f));
  // The check on the handle follows a further step, which gives the destruction a frame to take
  // effect.
  world.Destroy(host->gameObject());
  run.StepFrame();
  EXPECT_FALSE(c.running());
}

TEST_F(RoutineTest, DelayedCallsAreIndependentAndCancellable) {
  int fired = 0;
  host->Invoke("Ping", [&] { ++fired; }, 0.1f);
  host->Invoke("Ping", [&] { ++fired; }, 0.2f);
  // Adding 100 instead of 1 lets a single counter show which calls fired.
  host->Invoke("Zero", [&] { fired += 100; }, 0);
  EXPECT_TRUE(host->IsInvoking("Ping"));
  run.StepFrame();
  EXPECT_EQ(fired, 100);
  run.StepFrames(6);
  EXPECT_EQ(fired, 101);
  // By now the 0.1 second call has fired and the 0.2 second one is pending. Cancelling by name
  // removes it, and the twelve further steps run well past its due time.
  host->CancelInvoke("Ping");
  EXPECT_FALSE(host->IsInvoking("Ping"));
  run.StepFrames(12);
  EXPECT_EQ(fired, 101);
}

TEST_F(RoutineTest, PauseHoldKeepsTimeScaleAtZero) {
  world.time().HoldPause();
  // While the hold lasts, setting a scale does not show: the value reads 0 until the release,
  // which is given the scale to go on with.
  world.time().SetTimeScale(1);
  EXPECT_EQ(world.time().timeScale(), 0.0f);
  world.time().ReleasePause(1);
  EXPECT_EQ(world.time().timeScale(), 1.0f);
}

}  // namespace
