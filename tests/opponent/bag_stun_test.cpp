// The stun window a broken rhythm opens, scenario by scenario, and the tutorial's direct stuns.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/time/time.h"
#include "fight/rhythm_bar.h"
#include "opponent_fixture.h"

namespace {

// Breaks the bag's rhythm with status 2 and follows the stun window that opens, up to its close by
// time, by a hit or by a knock-out. Fight loads the scene and waits for idle, Break notes the time
// and reports the status, and UntilClosed steps frames until brokenRhythm falls. The scenarios are
// functions in a table that work on the fixture once Fight has run. A second table varies the
// demon skill and the tutorial flag, and the last test sends the statuses that open no window.
long Count(const std::vector<std::string>& calls, const std::string& entry) {
  return std::count(calls.begin(), calls.end(), entry);
}

constexpr double kFrame = 1.0 / 60;

struct StunTest : OpponentTest {
  RhythmBar* rhythm = nullptr;
  UIManager* ui = nullptr;
  double brokeAt = 0;

  // Has to run before the other helpers: rhythm and ui are null until the scene is loaded.
  void Fight() {
    Load({.ints = {0, 1, 1, 0, 30}});
    rhythm = world.Find(SceneName::kRhythmBarPrime)->GetComponent<RhythmBar>();
    ui = world.Find(SceneName::kUIManager)->GetComponent<UIManager>();
    run.StepSeconds(3.2);  // past the intro: the body stands in idle
    ASSERT_TRUE(body().IsInState(BagBodyState::kIdle));
  }
  void Break() {
    // Taken before the status is reported, so that Since counts from the break itself.
    brokeAt = world.time().time;
    bag->SetBagRhythmStatus(2);
  }
  // This is scaled time, so a stretch at time scale 0 adds nothing to it.
  double Since() { return world.time().time - brokeAt; }
  long Ui(const std::string& entry) const { return Count(ui->calls, entry); }
  // Steps until the window has closed; the seconds of scaled time since the break, or -1.
  double UntilClosed(double limit) {
    // The window is looked at before each step, so one that is already closed returns at once. The
    // time scale has to be above 0 here, because the limit is measured on the same scaled clock
    // and would not be reached while it stands still.
    while (Since() < limit) {
      if (!bag->brokenRhythm) return Since();
      run.StepFrame();
    }
    return bag->brokenRhythm ? -1 : Since();
  }
  void KnockOut() {
    bag->health.CurrentVal(0);
    bag->KOLogic();
  }
};

struct Scenario {
  // Also becomes the test's name, so it may hold just letters, digits and underscores and must
  // differ from the other labels.
  const char* label;
  std::function<void(StunTest&)> run;
};
// GoogleTest finds this by its name and prints the label for a parameter, where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.label; }

struct StunWindow : StunTest, ::testing::WithParamInterface<Scenario> {};

const Scenario kScenarios[] = {
    {"no_hit_closes_after_six_seconds",
     [](StunTest& t) {
       t.Break();
       EXPECT_TRUE(t.bag->brokenRhythm);
       EXPECT_TRUE(t.bag->HurtBrokenJuggle);
       EXPECT_EQ(Count(t.rhythm->calls, "SetState(1)"), 1);
       EXPECT_TRUE(t.body().GetBool(BagBodyParam::kStunned));
       EXPECT_EQ(t.Ui("SetGuardBreakButtonON(true)"), 0) << "the buttons come 0.1 s later";
       // One frame more than the 0.1 s delay, so that rounding cannot leave the buttons a frame
       // late.
       t.run.StepSeconds(0.1 + kFrame);
       EXPECT_EQ(t.Ui("SetGuardBreakButtonON(true)"), 1);
       EXPECT_EQ(t.Ui("SetDemonButtonON(true)"), 0) << "no demon finisher";
       t.run.StepFrames(2);
       EXPECT_TRUE(t.body().IsInState(BagBodyState::kStunned));
       EXPECT_FALSE(t.bag->HurtBrokenJuggle);
       // Counted first because the bar may have been reset earlier; the close has to add exactly
       // one.
       const long resets = Count(t.rhythm->calls, "ResetBar");
       // The 6.2 s run from the break and not from this call, so the steps already made are part
       // of them.
       EXPECT_NEAR(t.UntilClosed(8), 6.2, 2 * kFrame);
       EXPECT_EQ(Count(t.rhythm->calls, "ResetBar"), resets + 1);
       EXPECT_EQ(t.Ui("SetGuardBreakButtonON(false)"), 1);
       EXPECT_FALSE(t.body().GetBool(BagBodyParam::kStunned));
       EXPECT_FLOAT_EQ(t.bag->brokenTimer, 0);
       t.run.StepSeconds(0.6);
       EXPECT_TRUE(t.body().IsInState(BagBodyState::kIdle)) << "the stun pose returns to idle";
     }},
    {"a_hit_closes_it_the_next_frame",
     [](StunTest& t) {
       t.Break();
       t.run.StepSeconds(1);
       t.bag->HurtHigh();
       // The hit itself leaves the window open; the close follows in the next frame.
       EXPECT_TRUE(t.bag->brokenRhythm);
       t.run.StepFrame();
       EXPECT_FALSE(t.bag->brokenRhythm);
       EXPECT_EQ(t.Ui("SetGuardBreakButtonON(false)"), 1);
     }},
    {"a_hit_stop_pauses_it",
     [](StunTest& t) {
       t.Break();
       t.run.StepSeconds(2);
       t.world.time().SetTimeScale(0);
       const double realStart = t.world.time().realtimeSinceStartup;
       t.run.StepSeconds(1.5);
       t.world.time().SetTimeScale(1);
       const double frozen = t.world.time().realtimeSinceStartup - realStart;
       EXPECT_NEAR(frozen, 1.5, 2 * kFrame);
       EXPECT_TRUE(t.bag->brokenRhythm) << "still open after 3.5 s of real time";
       // The frozen 1.5 s did not count: the window still closes 6.2 s of scaled time after the break.
       EXPECT_NEAR(t.UntilClosed(10), 6.2, 2 * kFrame);
     }},
    {"a_second_break_during_the_window_starts_nothing",
     [](StunTest& t) {
       t.Break();
       t.run.StepSeconds(1);
       // Reports the status directly instead of through Break, so brokeAt keeps the first break
       // and the 6.2 s below prove that the window was not extended.
       t.bag->SetBagRhythmStatus(2);
       EXPECT_EQ(Count(t.rhythm->calls, "SetState(1)"), 1);
       t.run.StepSeconds(0.3);
       EXPECT_EQ(t.Ui("SetGuardBreakButtonON(true)"), 1);
       EXPECT_NEAR(t.UntilClosed(8) + 0, 6.2, 2 * kFrame);
     }},
    {"a_knock_out_before_the_buttons_shows_none",
     [](StunTest& t) {
       t.Break();
       // Two frames are 0.03 s, well before the buttons appear at 0.1 s.
       t.run.StepFrames(2);
       t.KnockOut();
       t.run.StepSeconds(0.5);
       EXPECT_FALSE(t.bag->brokenRhythm);
       EXPECT_FALSE(t.bag->HurtBrokenJuggle);
       EXPECT_EQ(t.Ui("SetGuardBreakButtonON(true)"), 0);
       // Buttons that were not shown are not taken off either.
       EXPECT_EQ(t.Ui("SetGuardBreakButtonON(false)"), 0);
     }},
    {"a_knock_out_while_waiting_for_idle_takes_the_buttons_off",
     [](StunTest& t) {
       // The reaction keeps the body out of idle, so the stun pose has to wait while the buttons
       // already show.
       t.body().SetTrigger(BagBodyParam::kHitHeavyLow);  // a long reaction still plays
       t.run.StepFrame();
       t.Break();
       t.run.StepSeconds(0.2);
       EXPECT_EQ(t.Ui("SetGuardBreakButtonON(true)"), 1);
       t.KnockOut();
       t.run.StepFrame();
       EXPECT_FALSE(t.bag->brokenRhythm);
       EXPECT_EQ(t.Ui("SetGuardBreakButtonON(false)"), 1);
       t.run.StepSeconds(1.5);
       // The stun pose that was waiting for idle must not play over the knock-out once the
       // reaction ends.
       EXPECT_FALSE(t.body().IsInState(BagBodyState::kStunned));
       EXPECT_TRUE(t.body().IsInState(BagBodyState::kKO));
     }},
    {"a_reeling_bag_falls_into_the_break",
     [](StunTest& t) {
       // This flag decides the pose: with it set the break leads to kBroken, without it the next
       // scenario expects no such state.
       t.bag->HurtJuggleBool = true;
       t.Break();
       t.run.StepFrame();
       EXPECT_TRUE(t.body().IsInState(BagBodyState::kBroken));
     }},
    {"a_calm_bag_gets_no_break_pose",
     [](StunTest& t) {
       t.Break();
       t.run.StepFrame();
       EXPECT_FALSE(t.body().IsInState(BagBodyState::kBroken));
     }},
};

TEST_P(StunWindow, Plays) {
  Fight();
  GetParam().run(*this);
}
INSTANTIATE_TEST_SUITE_P(Scenarios, StunWindow, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.label); });

struct DemonRow {
  bool unlocked, tutorial;
  // Expected calls that turn the demon button on and off. The tutorial suppresses only the
  // showing: an owned skill in the tutorial gives 0 on and 1 off, a skill not owned gives neither.
  long shown, hidden;
};
struct DemonButton : StunTest, ::testing::WithParamInterface<DemonRow> {};

TEST_P(DemonButton, FollowsTheSkillAndTheTutorial) {
  const DemonRow r = GetParam();
  Fight();
  // Both flags are set after Fight, which builds the bag, and before Break, which starts the
  // window that reads them.
  bag->playerSkills->demonUnlocked = r.unlocked;
  bag->tutorialON = r.tutorial;
  Break();
  // Also fails if the window stays open, since UntilClosed then returns -1.
  EXPECT_GE(UntilClosed(8), 6);
  EXPECT_EQ(Ui("SetDemonButtonON(true)"), r.shown);
  EXPECT_EQ(Ui("SetDemonButtonON(false)"), r.hidden) << "off at the end whenever the skill is owned";
}
INSTANTIATE_TEST_SUITE_P(SkillByTutorial, DemonButton,
                         ::testing::Values(DemonRow{false, false, 0, 0}, DemonRow{true, false, 1, 1},
                                           DemonRow{true, true, 0, 1}, DemonRow{false, true, 0, 0}),
                         [](const ::testing::TestParamInfo<DemonRow>& info) {
                           return std::string(info.param.unlocked ? "owned" : "notOwned") +
                                  (info.param.tutorial ? "_tutorial" : "_fight");
                         });

TEST_F(StunTest, TheTutorialsStunsHoldUntilAClearStatus) {
  Fight();
  bag->SetBagRhythmStatus(1);
  EXPECT_TRUE(bag->rhythmDanger);
  bag->SetBagRhythmStatus(3);
  EXPECT_FALSE(bag->rhythmDanger);
  EXPECT_TRUE(bag->rhythmBroken);
  EXPECT_FALSE(bag->brokenRhythm) << "no stun window";
  EXPECT_EQ(Ui("SetGuardBreakButtonON(true)"), 1);
  EXPECT_EQ(Count(rhythm->calls, "SetBagAllRed"), 1);
  run.StepFrame();
  EXPECT_TRUE(body().IsInState(BagBodyState::kStunned));
  run.StepSeconds(1);
  EXPECT_TRUE(body().IsInState(BagBodyState::kIdle)) << "status 3 does not hold the pose";
  // Together with the steps above this is more than 4.5 s after status 3, so its release cannot
  // fall into the hold measured next.
  run.StepSeconds(3.5);  // its own release has run

  bag->SetBagRhythmStatus(4);
  EXPECT_TRUE(body().GetBool(BagBodyParam::kStunned));
  // The hold of status 4 lasts 4 s: the pose is checked one frame before that and again one frame
  // after it.
  run.StepSeconds(4 - kFrame);
  EXPECT_TRUE(body().GetBool(BagBodyParam::kStunned));
  EXPECT_TRUE(body().IsInState(BagBodyState::kStunned));
  run.StepSeconds(2 * kFrame);
  EXPECT_FALSE(body().GetBool(BagBodyParam::kStunned));
  run.StepSeconds(1);
  EXPECT_TRUE(body().IsInState(BagBodyState::kIdle));
  EXPECT_TRUE(bag->rhythmBroken) << "kept until a status 0";
  bag->SetBagRhythmStatus(0);
  EXPECT_FALSE(bag->rhythmBroken);

  const auto calls = bag->calls.size();
  // A status without a meaning of its own leaves the three flags down and sets off no further call
  // on the bag.
  bag->SetBagRhythmStatus(7);
  EXPECT_FALSE(bag->rhythmBroken);
  EXPECT_FALSE(bag->rhythmDanger);
  EXPECT_FALSE(bag->brokenRhythm);
  EXPECT_EQ(bag->calls.size(), calls + 1) << "only the report itself";
}

}  // namespace
