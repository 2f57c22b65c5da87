/*
 * Checks the parts of the fight HUD that change while a match runs: the draining meter, the two
 * special-move buttons, the banners, the pause mode flag and the spinning action image. The tests
 * share one pattern: build the scene with LoadFight, call the hub directly, step the headless
 * runner, then read components, the player's recorded calls or the log. State that the hub must
 * find at its start has to be prepared before LoadFight. Timed checks sit a little before and a
 * little after the expected moment, so they don't hang on one exact frame.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include "common/current_exam.h"
#include "common/hud_names.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "fight/pause_menu.h"
#include "tests/fight/hud_fixture.h"

namespace {

class ShuiTest : public HudFixture {
 protected:
  // Counts entries in the player's call record instead of looking for one, so an ending that fires
  // twice is caught. The count covers the whole test and isn't reset by a new drain.
  int shuiDone() {
    const auto& c = player().calls;
    return static_cast<int>(std::count(c.begin(), c.end(), "ShuiDone"));
  }
  engine::Image& frameImage() { return image(HudName::kShuiMeterFrame); }
  engine::Image& fill() { return image(HudName::kShuiMeterFill); }
};

TEST_F(ShuiTest, BeWaterDrainsForTenSecondsThenEndsOnce) {
  LoadFight();
  hub().SwitchShuiBar(1);
  EXPECT_TRUE(frameImage().enabled());
  EXPECT_TRUE(fill().enabled());
  run.StepSeconds(5);
  EXPECT_NEAR(fill().fillAmount(), 0.5f, 0.01f);
  run.StepSeconds(4.9);
  EXPECT_EQ(shuiDone(), 0);
  run.StepSeconds(0.2);
  EXPECT_EQ(shuiDone(), 1);
  EXPECT_FLOAT_EQ(fill().fillAmount(), 1);
  EXPECT_FALSE(frameImage().enabled());
  EXPECT_FALSE(fill().enabled());
  // Twelve more seconds outlast a whole drain, so a drain that had silently started again would
  // show up as a second ending.
  run.StepSeconds(12);
  EXPECT_EQ(shuiDone(), 1);
}

// The images go off inside the call, but ShuiDone follows on the next frame. The 40 passed in
// leaves no trace on the meter, which ends at 1 like a drain that ran out.
TEST_F(ShuiTest, StunCounterDuringDrainEndsItNextFrameWithAFullMeter) {
  LoadFight();
  hub().SwitchShuiBar(1);
  run.StepSeconds(3);
  hub().UpdateShuiBarAfterMove(40);
  EXPECT_FALSE(fill().enabled());
  run.StepFrame();
  EXPECT_EQ(shuiDone(), 1);
  EXPECT_FLOAT_EQ(fill().fillAmount(), 1);
}

// With no drain running, the same call writes the fill directly, here 0. The next drain must still
// start from a full meter: starting from that 0 would end it long before the check at 9.8 s.
TEST_F(ShuiTest, StunCounterOutsideDrainLeavesTheNextBeWaterItsTenSeconds) {
  LoadFight();
  hub().UpdateShuiBarAfterMove(0);
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0);
  hub().SwitchShuiBar(1);
  run.StepSeconds(9.8);
  EXPECT_EQ(shuiDone(), 0);
  run.StepSeconds(0.4);
  EXPECT_EQ(shuiDone(), 1);
}

// The second call speeds up the drain already running and doesn't refill it. A refill at double
// speed would need 5 s, and the check 4.2 s after the second call would fail. Both calls share one
// ending, so the count rises by one.
TEST_F(ShuiTest, SecondBeWaterDoublesTheDrainAndEndsWithTheFirst) {
  LoadFight();
  hub().SwitchShuiBar(1);
  run.StepSeconds(2);
  hub().SwitchShuiBar(1);
  run.StepSeconds(3.8);  // 0.8 left at twice the speed: four seconds
  EXPECT_EQ(shuiDone(), 0);
  run.StepSeconds(0.4);
  EXPECT_EQ(shuiDone(), 1);
  run.StepSeconds(12);
  EXPECT_EQ(shuiDone(), 1);
  // A later be-water is not cut short by a drain left over from the earlier one.
  hub().SwitchShuiBar(1);
  run.StepSeconds(9.8);
  EXPECT_EQ(shuiDone(), 1);
  run.StepSeconds(0.4);
  EXPECT_EQ(shuiDone(), 2);
}

// Rate 0 would never move the fill and -1 would move it away from empty, so neither drain could
// finish. The hub shows no meter for them and writes a log line instead.
TEST_F(ShuiTest, RateThatNeverEndsIsRefused) {
  LoadFight();
  for (int rate : {0, -1}) {
    hub().SwitchShuiBar(rate);
    EXPECT_FALSE(fill().enabled());
  }
  run.StepSeconds(1);
  EXPECT_EQ(shuiDone(), 0);
  EXPECT_TRUE(engine::Log::Contains("never end"));
}

// Covers buttons that are hidden by switching off three components while their object stays
// active.
class ButtonTest : public HudFixture {
 protected:
  // The defaulted comparison lets one assertion check all three flags together, so a button left
  // half hidden fails.
  struct Parts {
    bool button, image, glow;
    bool operator==(const Parts&) const = default;
  };
  // The glow is taken from the button's first child, so the order of children in the scene matters
  // here.
  Parts parts(std::string_view name) {
    engine::Object& o = named(name);
    engine::Object& glow = o.transform().GetChild(0)->gameObject();
    return {o.GetComponent<engine::Button>()->enabled(), o.GetComponent<engine::Image>()->enabled(),
            glow.GetComponent<engine::Image>()->enabled()};
  }
  static constexpr Parts kShown{true, true, true};
  static constexpr Parts kHidden{false, false, false};
};

TEST_F(ButtonTest, HiddenAtStartShownAndHiddenWithAllThreeParts) {
  LoadFight();
  for (std::string_view name : {HudName::kGuardBreakButton, HudName::kDemonButton}) {
    EXPECT_EQ(parts(name), kHidden) << name;
    EXPECT_TRUE(named(name).activeSelf()) << name;
  }
  hub().SetGuardBreakButtonON(true);
  EXPECT_EQ(parts(HudName::kGuardBreakButton), kShown);
  EXPECT_TRUE(player().guardBreakIsActive);
  hub().SetGuardBreakButtonON(false);
  EXPECT_EQ(parts(HudName::kGuardBreakButton), kHidden);
  hub().SetDemonButtonON(true);
  EXPECT_EQ(parts(HudName::kDemonButton), kShown);
  // A click hides the button by itself, with no call to SetDemonButtonON(false).
  hub().ClickDemonButton();
  EXPECT_EQ(parts(HudName::kDemonButton), kHidden);
  hub().SetGuardBreakButtonON(true);
  hub().ClickGuardBreakButton();
  EXPECT_EQ(parts(HudName::kGuardBreakButton), kHidden);
  EXPECT_TRUE(engine::Log::Contains("CLICK GB BTN"));
}

// A knock-out blocks the guard break button and leaves guardBreakIsActive false. The demon button
// ignores the knock-out and raises that same flag, so the flag alone doesn't tell which button is
// up.
TEST_F(ButtonTest, KnockedOutFighterGetsNoGuardBreakButDoesGetTheDemon) {
  LoadFight();
  player().KnockOutBool = true;
  hub().SetGuardBreakButtonON(true);
  EXPECT_EQ(parts(HudName::kGuardBreakButton), kHidden);
  EXPECT_FALSE(player().guardBreakIsActive);
  hub().SetDemonButtonON(true);
  EXPECT_EQ(parts(HudName::kDemonButton), kShown);
  EXPECT_TRUE(player().guardBreakIsActive);
}

TEST_F(ButtonTest, PressingTheButtonsReachesTheFightersMoves) {
  LoadFight();
  hub().SetGuardBreakButtonON(true);
  // Clicking the engine's button component, not the hub's click method, tests the wiring from the
  // button to the fighter as well.
  named(HudName::kGuardBreakButton).GetComponent<engine::Button>()->Click();
  hub().SetDemonButtonON(true);
  named(HudName::kDemonButton).GetComponent<engine::Button>()->Click();
  EXPECT_NE(std::find(player().calls.begin(), player().calls.end(), "BullehPaRhythmBreak"),
            player().calls.end());
  EXPECT_NE(std::find(player().calls.begin(), player().calls.end(), "DemonRhythmBreak"),
            player().calls.end());
}

TEST_F(HudFixture, BannersSitUnderTheHudAndRemoveThemselves) {
  LoadFight();
  // Moving the hub off the origin tells the two placements apart: the ready banner stays at the
  // origin, while the KO banner appears at the hub's own position.
  hub().transform().SetPosition({5, 2, 0});
  hub().ReadyFight();
  engine::Object* ready = world.Find("ReadyFight(Clone)");
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->transform().parent(), &hub().transform());
  EXPECT_EQ(ready->transform().position(), engine::Vec3(0, 0, 0));  // placement kept through the re-parent
  EXPECT_EQ(hub().currentPrefab.get(), ready);
  hub().QueueKOScreen();
  engine::Object* ko = world.Find("KOBanner(Clone)");
  ASSERT_NE(ko, nullptr);
  EXPECT_EQ(ko->transform().parent(), &hub().transform());
  EXPECT_EQ(ko->transform().position(), engine::Vec3(5, 2, 0));
  EXPECT_EQ(ko->transform().GetSiblingIndex(), hub().transform().childCount() - 1);
  // The ready banner shows its first child at 0.4 s and its second at 1.0 s. It is still there at
  // 1.3 s, and both banners are gone by 1.7 s.
  run.StepSeconds(0.4);
  EXPECT_TRUE(ready->transform().Find("Ready")->gameObject().activeSelf());
  EXPECT_FALSE(ready->transform().Find("Fight")->gameObject().activeSelf());
  run.StepSeconds(0.6);
  EXPECT_FALSE(ready->transform().Find("Ready")->gameObject().activeSelf());
  EXPECT_TRUE(ready->transform().Find("Fight")->gameObject().activeSelf());
  run.StepSeconds(0.3);
  EXPECT_NE(world.Find("ReadyFight(Clone)"), nullptr);
  run.StepSeconds(0.4);
  EXPECT_EQ(world.Find("ReadyFight(Clone)"), nullptr);
  EXPECT_EQ(world.Find("KOBanner(Clone)"), nullptr);
  // The warning images are children of the hub too, so banners coming and going must not shift
  // their places.
  EXPECT_EQ(hub().transform().GetChild(2)->gameObject().GetComponent<engine::Image>(), &warning(0));
}

TEST_F(HudFixture, RespawnClearsTheUnderlayAndHidesTheEndScreen) {
  LoadFight();
  scoreWindow().SetActive(true);
  hub().underlay->GetComponent<engine::Image>()->color = {0.1f, 0.1f, 0.1f, 0.8f};
  hub().Respawned();
  // Only the alpha drops to 0; the underlay keeps its red, green and blue.
  EXPECT_EQ(hub().underlay->GetComponent<engine::Image>()->color, engine::Color(0.1f, 0.1f, 0.1f, 0));
  EXPECT_FALSE(scoreWindow().activeSelf());
  EXPECT_TRUE(engine::Log::Contains("respawn in ui"));
}

TEST_F(HudFixture, MovementZoneIsSwitchedOn) {
  LoadFight();
  auto* zones = named(SceneName::kTouchExamples).GetComponent<touchExamples>();
  EXPECT_FALSE(zones->movementCollider->enabled());
  hub().TurnMovementColliderON();
  EXPECT_TRUE(zones->movementCollider->enabled());
}

// Stands for the bag's set-up, which may tell the mode before the hub has started.
struct EarlyModeTeller : engine::Component {
  int mode = 0;
  void Start() override {
    world().FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>()->SetExamOrEndlessForRestart(mode);
  }
};

struct ModeRow {
  int mode;
  bool duringExam;
};

std::ostream& operator<<(std::ostream& out, const ModeRow& r) { return out << "mode " << r.mode; }

class ModeTest : public HudFixture, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(ModeTest, PauseScreenLearnsWhetherAnExamRuns) {
  const ModeRow row = GetParam();
  before = [row](engine::Scene& scene) {
    scene.CreateObject("EarlyBag").AddComponent<EarlyModeTeller>().mode = row.mode;
  };
  LoadFight();
  auto* pause = hub().GetComponent<PauseMenu>();
  EXPECT_EQ(pause->duringExam, row.duringExam) << "before the hub's start";
  // Setting the flag to the wrong value first means the next check passes only if the second call
  // really writes it.
  pause->duringExam = !row.duringExam;
  hub().SetExamOrEndlessForRestart(row.mode);
  EXPECT_EQ(pause->duringExam, row.duringExam) << "after the hub's start";
}

// Endless and tutorial both count as no exam; 5 stands for a numbered one.
INSTANTIATE_TEST_SUITE_P(Modes, ModeTest,
                         ::testing::Values(ModeRow{CurrentExam::kEndless, false},
                                           ModeRow{CurrentExam::kTutorial, false}, ModeRow{5, true}));

}  // namespace

namespace {

TEST_F(HudFixture, YinYangSpinsOnScaledTimeWhileTheMeterIsFull) {
  LoadFight();
  engine::Transform& yinYang = world.FindWithTag(HudTag::kActionImage)->transform();
  run.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(yinYang.localEulerAngles().z, 0);
  hub().fullEX = true;
  run.StepSeconds(0.5);
  // Half a second turns the image by 150 degrees, or 300 per second. At 60 frames a second one
  // frame adds 5 degrees, so the tolerance of 6 allows for one frame more or less.
  EXPECT_NEAR(yinYang.localEulerAngles().z, -150, 6);
  world.time().SetTimeScale(0);
  const float held = yinYang.localEulerAngles().z;
  run.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(yinYang.localEulerAngles().z, held);
}

}  // namespace
