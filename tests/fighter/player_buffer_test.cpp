// The swipe motion buffer, the queued light attacks and the demon digits, through the entry points
// and the frames between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "tests/fighter/fighter_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// The constructor brings the fighter to a state where input counts, so the tests can begin with a
// swipe or press. Each test takes a mark first and looks only at calls logged after it.
class MotionBufferTest : public ::testing::Test {
 protected:
  MotionBufferTest() { f.ReadyToFight(); }
  Calls Since(std::size_t mark) const { return f.CallsSince(mark); }
  // Compares whole log entries, so a call logged with arguments is found only when they are part
  // of `name`.
  static bool Has(const Calls& calls, const std::string& name) {
    return std::find(calls.begin(), calls.end(), name) != calls.end();
  }

  FighterFixture f;
  Player& p = f.player();
};

TEST_F(MotionBufferTest, DownForwardPunchThrowsTheFireballOnlyWithAFullBar) {
  for (const int meter : {100, 99}) {
    SCOPED_TRACE("meter " + std::to_string(meter));
    // A separate fixture for each meter value keeps the first round's motion, bar and call log out
    // of the second; the `f` of the test class is not used here.
    FighterFixture g;
    g.ReadyToFight();
    Player& q = g.player();
    g.skills().fireballUnlocked = true;
    q.exMeter = meter;
    const std::size_t mark = q.calls.size();
    q.SwipeDown();
    g.runner().StepSeconds(0.3);
    q.SwipeRight();
    EXPECT_TRUE(q.downForward);
    // The motion still counts 0.6 s after the right swipe, since the punch below throws the
    // fireball when the bar allows it.
    g.runner().StepSeconds(0.6);
    q.pressPunch();
    q.pressKick();
    const Calls calls = g.CallsSince(mark);
    EXPECT_EQ(calls.front(), "Duck");
    // The first fireball spends its bar and clears the motion, so the kick throws none.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "BullehPa"), meter >= 100 ? 1 : 0);
    // The cost is 100: a bar of 100 drops to 0, and 99 is one short and stays untouched.
    EXPECT_EQ(q.exMeter, meter >= 100 ? meter - 100 : meter);
    EXPECT_FALSE(Has(calls, "LightPunchCor"));
  }
}

TEST_F(MotionBufferTest, DownBackWithTheWindmillSkipsTheKipUpAndPunchesTheWindmill) {
  f.skills().windmillUnlocked = true;
  // The light punch is allowed as well, so its absence below shows that the windmill took the
  // press instead of merely replacing a blocked punch.
  p.ableComboSpecial = true;
  p.ableToLP = true;
  const std::size_t mark = p.calls.size();
  p.SwipeDown();
  f.runner().StepSeconds(0.2);
  p.SwipeLeft();
  EXPECT_TRUE(p.downBack);
  p.pressPunch();
  const Calls calls = Since(mark);
  // The same two swipes without the unlock do kip up, as the next test shows; here the left swipe
  // only completes the motion.
  EXPECT_FALSE(Has(calls, "KipUp"));
  EXPECT_TRUE(Has(calls, "WindmillSu"));
  EXPECT_FALSE(Has(calls, "LightPunchCor"));
}

TEST_F(MotionBufferTest, WithoutTheWindmillALeftSwipeKipsUp) {
  const std::size_t mark = p.calls.size();
  p.SwipeDown();
  p.SwipeLeft();
  EXPECT_TRUE(Has(Since(mark), "KipUp"));
}

// Motion 1 starts at 0 s and motion 3 at 0.3 s. At 0.85 s the second is only 0.55 s old, but the
// end of the first clears both flags.
TEST_F(MotionBufferTest, AnEarlierMotionClearsALaterOne) {
  p.StartRoutine(p.SetMotion(1));
  f.runner().StepSeconds(0.3);
  p.StartRoutine(p.SetMotion(3));
  EXPECT_TRUE(p.downForward);
  EXPECT_TRUE(p.backForward);
  f.runner().StepSeconds(0.55);
  EXPECT_FALSE(p.downForward);
  EXPECT_FALSE(p.backForward);
}

// Puts the body in the parry state with both light attacks refused, so a press has to wait in the
// queue. BodyTo("Pidle") then gives the idle state that the queue is waiting for.
class QueueTest : public MotionBufferTest {
 protected:
  QueueTest() {
    f.BodyTo("PShielded");
    p.ableToLP = p.ableToLK = false;
    p.parryingLeft = true;
  }
  int CountSince(std::size_t mark, const std::string& name) const {
    const Calls calls = Since(mark);
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
  }
};

TEST_F(QueueTest, APunchDuringAParryLandsAtIdle) {
  const std::size_t mark = p.calls.size();
  p.pressPunch();
  // Five frames in the parry must not release the punch. After BodyTo the count is read without
  // another step here, so the punch has to land as soon as idle is reached.
  f.runner().StepFrames(5);
  EXPECT_EQ(CountSince(mark, "LightPunchCor"), 0);
  f.BodyTo("Pidle");
  EXPECT_EQ(CountSince(mark, "LightPunchCor"), 1);
  EXPECT_EQ(p.queuedPunch, 0);
}

// The second press resets the counter to 0 but does not cancel the wait begun by the first, so one
// punch still comes out at idle.
TEST_F(QueueTest, ASecondPunchClearsTheCount) {
  const std::size_t mark = p.calls.size();
  p.pressPunch();
  p.pressPunch();
  EXPECT_EQ(p.queuedPunch, 0);
  f.BodyTo("Pidle");
  f.runner().StepFrames(2);
  EXPECT_EQ(CountSince(mark, "LightPunchCor"), 1);
}

// A third press after that reset must neither add a second punch nor leave a count behind.
TEST_F(QueueTest, ThreePunchesDuringAParryGiveOneLightPunch) {
  const std::size_t mark = p.calls.size();
  p.pressPunch();
  p.pressPunch();
  p.pressPunch();
  f.BodyTo("Pidle");
  f.runner().StepFrames(2);
  EXPECT_EQ(CountSince(mark, "LightPunchCor"), 1);
  EXPECT_EQ(p.queuedPunch, 0);
}

TEST_F(QueueTest, AKickDuringAParryQueuesTwiceAndKicksOnce) {
  const std::size_t mark = p.calls.size();
  p.pressKick();
  // One kick press raises the count to 2, unlike a punch, yet a single kick is run and the count
  // returns to 0.
  EXPECT_EQ(p.queuedKick, 2);
  f.BodyTo("Pidle");
  f.runner().StepFrames(2);
  EXPECT_EQ(CountSince(mark, "LightKickCor"), 1);
  EXPECT_EQ(p.queuedKick, 0);
}

TEST_F(QueueTest, AQueueThatWaitedOutThenAllowsANewOne) {
  const std::size_t mark = p.calls.size();
  p.pressPunch();
  f.BodyTo("Pidle");
  // Going back to the parry after the first punch has landed shows that a served queue accepts a
  // new press; the two punches come from two separate waits.
  f.BodyTo("PShielded");
  p.pressPunch();
  f.BodyTo("Pidle");
  EXPECT_EQ(CountSince(mark, "LightPunchCor"), 2);
}

// Only the body state differs from the queue tests above. No frame is stepped after the press, so
// the punch must start within the call itself.
TEST_F(QueueTest, AFighterAlreadyIdlePunchesInsideThePress) {
  f.BodyTo("Pidle");
  const std::size_t mark = p.calls.size();
  p.pressPunch();
  EXPECT_EQ(CountSince(mark, "LightPunchCor"), 1);
  EXPECT_EQ(p.queuedPunch, 0);
}

TEST_F(QueueTest, TheWaitForIdleRunsThroughAHitStop) {
  const std::size_t mark = p.calls.size();
  p.pressPunch();
  // A time scale of 0 stops scaled time, so a wait measured in it would never end; the queued
  // punch must land all the same.
  f.world().time().SetTimeScale(0);
  f.BodyTo("Pidle");
  EXPECT_EQ(CountSince(mark, "LightPunchCor"), 1);
}

// The inputs are kept as decimal digits of one number. demonInputIndex is the place value of the
// next digit and starts at 1, so the first input ends up as the lowest digit.
class DemonInputTest : public MotionBufferTest {
 protected:
  DemonInputTest() {
    p.recordingDemon = true;
    p.demonInputIndex = 1;
    p.demonInputArrayNr = 0;
  }
};

// Punch is 7, right 6 and kick 1: 7 + 70 + 600 + 1000 = 1677, which reads backwards from the order
// of input.
TEST_F(DemonInputTest, PunchPunchRightKickGives1677) {
  p.pressPunch();
  p.pressPunch();
  p.SwipeRight();
  p.pressKick();
  EXPECT_EQ(p.demonInputArrayNr, 1677);
}

// Up 8, down 2, left 4, right 6, kick 1 and punch 7, from the lowest place upwards, give 716428.
TEST_F(DemonInputTest, EachEntryPointAddsItsDigit) {
  p.SwipeUp();
  p.SwipeDown();
  p.SwipeLeft();
  p.SwipeRight();
  p.pressKick();
  p.pressPunch();
  EXPECT_EQ(p.demonInputArrayNr, 716428);
}

TEST_F(DemonInputTest, TwelveInputsKeepTheFirstNineDigits) {
  // The log outlives a single test, so the count is compared with its value at the start.
  const std::size_t before = engine::Log::Count("demon input full");
  for (int i = 0; i < 12; ++i) p.pressPunch();
  // Nine sevens fill the number and leave the place value at 1000000000. A tenth would add
  // 7000000000, beyond a 32-bit int, so the last 3 of the 12 presses are dropped and each is
  // logged.
  EXPECT_EQ(p.demonInputArrayNr, 777777777);
  EXPECT_EQ(p.demonInputIndex, 1000000000);
  EXPECT_EQ(engine::Log::Count("demon input full") - before, 3u);
}

TEST_F(DemonInputTest, NothingIsRecordedWhileTheRecorderIsOff) {
  p.recordingDemon = false;
  p.pressPunch();
  p.SwipeRight();
  EXPECT_EQ(p.demonInputArrayNr, 0);
  EXPECT_EQ(p.demonInputIndex, 1);
}

TEST_F(DemonInputTest, NoDigitWithoutTheControls) {
  // The recorder is still on here, so it is the missing controls that keep the digits out.
  p.controlsBool = false;
  p.pressPunch();
  p.pressKick();
  EXPECT_EQ(p.demonInputArrayNr, 0);
}

}  // namespace
