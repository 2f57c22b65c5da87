// The finisher timing slider and the two rhythm breaks, on the endless fight scene with the real
// slider, HUD buttons, zones and fighter data, and a parked bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/hud_names.h"
#include "common/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/scripted_touches.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "fight/ui_manager.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"
#include "tests/fighter/damage_fixture.h"
#include "tests/fighter/touch_fixture.h"

namespace {

namespace sp = screen_point;
// The tests compare these with EXPECT_EQ, so each must match the slider's colours component for
// component. Green, yellow and red are the perfect, good and bad grades; black is the handle's
// colour before a grade.
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kYellow{1, 0.92f, 0.016f, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlack{0, 0, 0, 1};

// Shares one fight scene per test and names the parts a finisher needs. The tests mostly open a
// slider, place the dial by hand with SetValue instead of waiting for it, press, and then look at
// the colours, the flags or the calls recorded after a mark.
class FinisherTest : public ::testing::Test {
 protected:
  // The order of these members matters: p is reached through f, ba through p and slider through
  // ba, and members are initialised in the order they are declared.
  DamageFixture f;
  Player& p = *f.p;
  ActiveBusass& ba = *p.activeBA;
  engine::Slider& slider = *ba.slider;

  void SetUp() override { ASSERT_TRUE(p.activeBA && ba.slider && ba.sliderGO && ba.touchCollGO); }
  // A tap zone has two switches, its object and its collider, and they can be on separately. It
  // takes taps only when both are on, so tests of its timing ask for both.
  bool ZoneLive() const { return ba.touchCollGO->activeInHierarchy() && ba.touchCollider->enabled(); }
  // Counts the click clip among all clips recorded so far. The number is a running total, so
  // callers take it before and after a press and compare the difference.
  int Clicks() {
    const std::string click = f.audio->clickClipSource->clip();
    const auto played = f.world.audio().recording()->PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), click));
  }
  void RunFor(double seconds) { f.RunTo(f.now(), seconds); }
  // Looks only at calls from index `from` on. Tests take p.calls.size() as the mark just before
  // the action, so that calls made while the scene was set up do not count.
  int Count(std::string_view op, std::size_t from) const { return DamageFixture::Count(p.calls, op, from); }
  // True only when all seven moves are allowed. A false result therefore means that at least one
  // is barred, not that all of them are.
  bool AllPermissions() const {
    return p.ableToShortJump && p.ableToRoll && p.ableToDuck && p.ableToJump && p.ableToParry && p.ableToLP &&
           p.ableToLK;
  }
};

TEST_F(FinisherTest, GradesAtTheZoneBoundsWithBothEndsInside) {
  struct Case {
    const char* key;
    float v;
    const engine::Color* colour;
  };
  // For the fireball 0.79 and 0.82 are still green while 0.78 and 0.88 are already yellow, and
  // 0.74 is red. The demon is green at both 0.80 and 0.88, and even a dial at 0 is yellow there,
  // not red.
  const Case cases[] = {
      {"BULLEHPA", 0.79f, &kGreen},  {"BULLEHPA", 0.82f, &kGreen}, {"BULLEHPA", 0.78f, &kYellow},
      {"BULLEHPA", 0.88f, &kYellow}, {"BULLEHPA", 0.74f, &kRed},   {"DEMON", 0.80f, &kGreen},
      {"DEMON", 0.88f, &kGreen},     {"DEMON", 0.0f, &kYellow},
  };
  for (const Case& c : cases) {
    // One slider and one fighter serve all the cases. A knocked-out fighter gets no fireball or
    // demon outcome, so the flag is cleared in case an earlier press set it.
    p.KnockOutBool = false;
    ba.ActivateSlider(c.key);
    slider.SetValue(c.v);
    ba.GetPress();
    EXPECT_EQ(ba.handleImage->color, *c.colour) << c.key << " " << c.v;
    EXPECT_EQ(ba.backgroundArea->color, *c.colour) << c.key << " " << c.v;
    EXPECT_FALSE(ba.startTimer || ba.sliderActive) << c.key << " " << c.v;
  }
}

TEST_F(FinisherTest, ZonesAreInsetOnTheTrackAndTheTripleKickShowsThreeWindows) {
  // Gives a zone's left and right inset on a track 160 units wide. A zone from a to b percent has
  // offsetMin 160 * a / 100 and offsetMax -160 * (100 - b) / 100, so 65..80 gives 104 and -32, and
  // a collapsed zone 0..0 gives 0 and -160.
  auto insets = [](const engine::Ref<engine::Image>& zone) {
    return std::pair{zone->rectTransform().offsetMin().x, zone->rectTransform().offsetMax().x};
  };
  // As laid out at creation: good 65..80, perfect 70..75, the two spare zones collapsed.
  EXPECT_EQ(insets(ba.goodArea), (std::pair{104.0f, -32.0f}));
  EXPECT_EQ(insets(ba.perfectArea), (std::pair{112.0f, -40.0f}));
  EXPECT_EQ(insets(ba.perfectArea2), (std::pair{0.0f, -160.0f}));
  EXPECT_EQ(insets(ba.perfectArea3), (std::pair{0.0f, -160.0f}));
  ba.ActivateSlider("TRIPLEKICK");
  // By the same sum the three windows are 25..35, 68..75 and 82..88. The good zone is collapsed,
  // as this move has no yellow band to show.
  EXPECT_EQ(insets(ba.perfectArea), (std::pair{40.0f, -104.0f}));
  EXPECT_EQ(insets(ba.perfectArea2), (std::pair{108.8f, -40.0f}));
  EXPECT_NEAR(insets(ba.perfectArea3).first, 131.2f, 1e-3);
  EXPECT_NEAR(insets(ba.perfectArea3).second, -19.2f, 1e-3);
  EXPECT_EQ(insets(ba.goodArea), (std::pair{0.0f, -160.0f}));
  EXPECT_TRUE(engine::Log::Contains("startP3: "));
  // The handle's anchors follow the value across the track.
  slider.SetValue(0.25f);
  EXPECT_FLOAT_EQ(ba.handleImage->rectTransform().anchorMin.x, 0.25f);
}

TEST_F(FinisherTest, PerfectAndGoodClickTwiceAndBadOnce) {
  for (auto [v, clicks] : {std::pair{0.8f, 2}, std::pair{0.76f, 2}, std::pair{0.2f, 1}}) {
    ba.ActivateSlider("BULLEHPA");
    slider.SetValue(v);
    // Read after the slider is opened, so that a sound made by the opening would not be counted as
    // part of the press.
    const int before = Clicks();
    ba.GetPress();
    EXPECT_EQ(Clicks() - before, clicks) << v;
  }
}

TEST_F(FinisherTest, DialSpeedsAreDrawnInTheirRangesAndTheFireballKeepsThePreviousOne) {
  struct Case {
    const char* key;
    float lo, hi;
  };
  // Each activation of these four moves draws one number. Scripting -5 and then 5, both far
  // outside each range, shows the two limits without depending on the seed.
  for (const Case& c : {Case{"360KICK", 0.68f, 0.9f}, Case{"SWEEP", 0.68f, 0.9f},
                        Case{"TRIPLEKICK", 0.48f, 0.58f}, Case{"DEMON", 0.68f, 0.8f}}) {
    f.world.random().ScriptFloats({-5});  // pulled onto the range's low end
    ba.ActivateSlider(c.key);
    EXPECT_FLOAT_EQ(ba.dialMoveSpeed, c.lo) << c.key;
    f.world.random().ScriptFloats({5});
    ba.ActivateSlider(c.key);
    EXPECT_FLOAT_EQ(ba.dialMoveSpeed, c.hi) << c.key;
  }
  f.world.random().ScriptFloats({0.71f});
  ba.ActivateSlider("DEMON");
  // The fireball draws nothing and keeps the demon's 0.71, and the second round shows that its own
  // activation does not change the speed either.
  for (int i = 0; i < 2; ++i) {
    ba.ActivateSlider("BULLEHPA");
    EXPECT_FLOAT_EQ(ba.dialMoveSpeed, 0.71f);
  }
  // An empty script proves that each number queued above was really drawn; a left-over one would
  // mean that some activation skipped its draw.
  EXPECT_EQ(f.world.random().scriptedFloatsLeft(), 0u);
}

TEST_F(FinisherTest, AnUntappedFireballDialRunsOutAfterOneOverItsSpeedAndReleasesThePose) {
  p.objToSpawnForRB = 2;  // left by an earlier perfect break
  // Set to the value a perfect break leaves, so that the check for 0 further down proves a reset
  // and not just an untouched default.
  p.BullehPaRhythmBreak();
  EXPECT_FALSE(AllPermissions());
  EXPECT_TRUE(f.body->GetBool("bullehPaRB2"));
  const double opened = f.now();
  while (ba.startTimer && f.now() - opened < 3) f.run.StepFrame();
  // The value crosses the track at dialMoveSpeed per second, so at 0.75 it needs 1 / 0.75 = 1.33
  // s. The tolerance is one and a half frames, 0.025 s. The loop's 3 s cap makes a dial that never
  // stops fail here instead of hanging the test.
  EXPECT_NEAR(f.now() - opened, 1 / 0.75, 1.5 / 60);
  EXPECT_TRUE(engine::Log::Contains("TIMER END? "));
  EXPECT_FALSE(ba.sliderGO->activeSelf());
  EXPECT_FLOAT_EQ(slider.value(), 0);
  EXPECT_FALSE(f.body->GetBool("bullehPaRB2"));
  EXPECT_TRUE(AllPermissions());
  // The released throw must not spawn the fireball the earlier break earned.
  EXPECT_EQ(p.objToSpawnForRB, 0);
  // Marked after the dial ran out, so only the released throw is counted. It must reach its spawn
  // moment once and still leave no fireball in the scene.
  const std::size_t mark = p.calls.size();
  RunFor(1);
  EXPECT_EQ(Count("BullehPaRBTimeToSpawnObj", mark), 1) << "the throw plays";
  EXPECT_EQ(f.world.Find("FireballRB(Clone)"), nullptr);
}

TEST_F(FinisherTest, AGradedSliderColoursGrowsToOnePointSixHoldsTwoSecondsAndResets) {
  ba.ActivateSlider("BULLEHPA");
  slider.SetValue(0.8f);
  ba.GetPress();
  EXPECT_EQ(ba.handleImage->color, kGreen);
  // The scale grows by 0.5 per second: 1.3 after 0.6 s and 1.6 after 1.2 s. With the 2 s hold the
  // reset falls 3.2 s after the tap.
  RunFor(0.6);
  EXPECT_NEAR(ba.backgroundArea->transform().localScale().x, 1.3f, 0.02f);
  // A hit-stop freezes the growth but not the fade, which runs on real time.
  const float factor = ba.perfectArea->CrossFadeFactor();
  f.world.time().SetTimeScale(0);
  // Thirty frames are half a second of real time, enough for the fade to lose over 30 percent
  // while the scale stays at 1.3.
  f.run.StepFrames(30);
  EXPECT_NEAR(ba.backgroundArea->transform().localScale().x, 1.3f, 0.02f);
  EXPECT_LT(ba.perfectArea->CrossFadeFactor(), factor * 0.7f);
  f.world.time().SetTimeScale(1);
  RunFor(0.62);
  EXPECT_NEAR(ba.backgroundArea->transform().localScale().x, 1.6f, 0.02f);
  // Without the hit-stop this is 0.6 + 0.62 + 1.9 = 3.12 s after the tap, just before the reset at
  // 3.2 s; the next 0.2 s carry it past.
  RunFor(1.9);
  EXPECT_TRUE(ba.sliderGO->activeSelf()) << "still for 2 s";
  RunFor(0.2);
  EXPECT_TRUE(engine::Log::Contains("FADE OUT ? "));
  EXPECT_FALSE(ba.sliderGO->activeSelf());
  EXPECT_EQ(ba.handleImage->color, kBlack);
  EXPECT_EQ(ba.backgroundArea->color, ba.blueColor);
  // The slider is used again for later breaks, so each image must get back both its full opacity
  // and its scale; a value left behind would show on the next opening.
  for (const auto* image : {&ba.backgroundArea, &ba.goodArea, &ba.perfectArea, &ba.handleImage}) {
    EXPECT_FLOAT_EQ((*image)->CrossFadeFactor(), 1);
    EXPECT_FLOAT_EQ((*image)->transform().localScale().x, 1);
  }
  EXPECT_FLOAT_EQ(slider.value(), 0);
}

TEST_F(FinisherTest, TheTripleKickShowsGreenForAllThreeWindowsAndRedWhenTheDialPassesAMissedOne) {
  // Each triple-kick activation draws a speed, so one is scripted before each of the two. 0.5 lies
  // inside the range 0.48 to 0.58 and is used as it stands.
  f.world.random().ScriptFloats({0.5f});
  ba.ActivateSlider("TRIPLEKICK");
  const std::size_t mark = p.calls.size();
  // One press inside each window, 25..35, 68..75 and 82..88. All three must be hit before the
  // handle turns green.
  for (float v : {0.30f, 0.70f, 0.85f}) {
    slider.SetValue(v);
    ba.GetPress();
  }
  EXPECT_TRUE(ba.goodOnOne && ba.goodOnTwo && ba.goodOnThree);
  EXPECT_EQ(ba.handleImage->color, kGreen);
  EXPECT_EQ(p.calls.size(), mark) << "the triple kick calls no outcome";

  f.world.random().ScriptFloats({0.5f});
  ba.ActivateSlider("TRIPLEKICK");
  slider.SetValue(0.30f);
  ba.GetPress();
  EXPECT_TRUE(ba.startTimer) << "window 1 hit: the dial runs on";
  // Puts the dial between the first window and the second. At speed 0.5 it needs about 0.3 s to
  // pass the second window's end at 0.75 with no press, and until then the handle must not be red.
  slider.SetValue(0.60f);
  while (slider.value() <= 0.75f && ba.startTimer) {
    EXPECT_NE(ba.handleImage->color, kRed);
    f.run.StepFrame();
  }
  // The loop also ends when the timer stops, so this tells a miss at the window's end from a dial
  // that stopped too early.
  EXPECT_GT(slider.value(), 0.75f);
  EXPECT_FALSE(ba.startTimer);
  EXPECT_EQ(ba.handleImage->color, kRed);
  EXPECT_TRUE(engine::Log::Contains("MISSED PERFECT 2"));
  EXPECT_EQ(p.calls.size(), mark);
}

// A new stun window can open within 3.2 s of a graded tap; the old fade must not hide it.
TEST_F(FinisherTest, ASliderOpenedDuringTheLastOnesFadeStaysShownAndTappable) {
  // The log is shared by the whole process. Without this, a "TIMER END? " line from an earlier
  // test would break the check further down.
  engine::Log::Clear();
  ba.ActivateSlider("BULLEHPA");
  slider.SetValue(0.8f);
  ba.GetPress();
  RunFor(0.5);
  ba.dialMoveSpeed = 0.3f;  // the fireball keeps it: 3.3 s to cross the track
  ba.ActivateSlider("BULLEHPA");
  EXPECT_FLOAT_EQ(slider.value(), 0) << "the dial starts from 0, not where the tap stopped it";
  EXPECT_EQ(ba.handleImage->color, kBlack);
  EXPECT_FLOAT_EQ(ba.backgroundArea->transform().localScale().x, 1);
  ba.TurnColliderOn(true);
  // With the 0.5 s above this is 3.4 s after the first tap. The new dial has then reached about
  // 2.9 * 0.3 = 0.87, so it is still running and can be tapped.
  RunFor(2.9);  // past the old fade's reset at 3.2 s after its tap
  EXPECT_TRUE(ba.sliderGO->activeSelf());
  EXPECT_TRUE(ba.sliderActive && ba.startTimer);
  EXPECT_TRUE(ZoneLive()) << "no switch the old tap left pending turns the new zone off";
  EXPECT_FALSE(engine::Log::Contains("TIMER END? "));
  slider.SetValue(0.8f);
  const std::size_t mark = p.calls.size();
  ba.GetPress();
  EXPECT_EQ(Count("ThrowFBCor(2)", mark), 1);
}

TEST_F(FinisherTest, EveryGradeAndCodeHasItsOutcome) {
  // Grade 0 is perfect, 1 good and 2 bad; code 3 is the fireball and 4 the demon. For the fireball
  // ThrowFBCor takes 2 minus the grade. An empty list means that no outcome call is recorded.
  struct Case {
    int grade, code;
    std::vector<std::string> calls;
    bool permissionsBack;
  };
  const std::vector<Case> cases = {
      {0, 0, {"DoInstantDP"}, false},
      {1, 0, {}, false},
      {2, 0, {}, false},
      {0, 1, {}, false},
      {1, 1, {}, false},
      {2, 1, {}, false},
      {0, 2, {}, false},
      {1, 2, {}, false},
      {2, 2, {}, false},
      {0, 3, {"ThrowFBCor(2)"}, false},
      {1, 3, {"ThrowFBCor(1)"}, true},
      {2, 3, {"ThrowFBCor(0)"}, false},
      {0, 4, {"DemonCor"}, false},
      {1, 4, {}, true},
      {2, 4, {"KOmethod1"}, true},
  };
  for (const Case& c : cases) {
    // Each row gets its own scene, so the calls, flags and toggles of one outcome cannot reach the
    // next.
    DamageFixture g;
    Player& q = *g.p;
    // All moves are barred first, so a row that ends with them allowed shows that TimedAttack gave
    // them back.
    q.ableToShortJump = q.ableToRoll = q.ableToDuck = q.ableToJump = q.ableToParry = q.ableToLP = q.ableToLK =
        false;
    q.demonRequirements = true;
    q.recordingDemon = true;
    // A marker value that play would not leave by chance: code 4 must put the index back to 1, and
    // the other codes must leave the 1000 alone.
    q.demonInputIndex = 1000;
    const bool twistBefore = q.setThisBool;
    q.activeBA->TurnColliderOn(true);
    const std::size_t mark = q.calls.size();
    q.TimedAttack(c.grade, c.code);
    std::vector<std::string> outcome;
    for (std::size_t i = mark; i < q.calls.size(); ++i) {
      // LightKOmethod is left out of the comparison, so the table lists only the other calls,
      // which must match exactly and in order.
      if (q.calls[i] != "LightKOmethod") outcome.push_back(q.calls[i]);
    }
    const std::string where = std::to_string(c.grade) + "x" + std::to_string(c.code);
    EXPECT_EQ(outcome, c.calls) << where;
    const bool permissions = q.ableToShortJump && q.ableToRoll && q.ableToDuck && q.ableToJump &&
                             q.ableToParry && q.ableToLP && q.ableToLK;
    EXPECT_EQ(permissions, c.permissionsBack) << where;
    // The flag is flipped rather than set, so it is compared with its value from before the tap.
    // Only a bad grade with code 0 or 1 flips it.
    EXPECT_EQ(q.setThisBool != twistBefore, c.grade == 2 && c.code <= 1) << "twist-kick toggle " << where;
    EXPECT_FALSE(q.activeBA->touchCollGO->activeSelf()) << where;
    EXPECT_EQ(q.recordingDemon, c.code != 4) << where;
    EXPECT_EQ(q.demonInputIndex, c.code == 4 ? 1 : 1000) << where;
  }
}

TEST_F(FinisherTest, AKnockedOutFighterGetsNoFireballAndNoDemon) {
  p.KnockOutBool = true;
  p.demonRequirements = true;
  p.recordingDemon = true;
  ba.TurnColliderOn(true);
  const std::size_t mark = p.calls.size();
  // No outcome may be recorded for any of these taps, but the tidying up still has to happen: the
  // zone goes off and the demon recording ends.
  for (int grade : {0, 1, 2}) p.TimedAttack(grade, 3);
  p.TimedAttack(0, 4);
  EXPECT_EQ(p.calls.size(), mark);
  EXPECT_FALSE(ba.touchCollGO->activeSelf());
  EXPECT_FALSE(p.recordingDemon);
}

// The knock-down of a bad demon tap starts no hurt while the hurt boxes are down after a hit;
// the break's permissions must come back all the same.
TEST_F(FinisherTest, ABadOrGoodDemonTapGivesTheMovesBackWithTheHurtBoxesDown) {
  for (int grade : {1, 2}) {
    DamageFixture g;
    Player& q = *g.p;
    q.controlsBool = true;
    q.DemonRhythmBreak();
    // Makes sure the break really barred the moves; otherwise the last check would pass without
    // anything having been given back.
    ASSERT_FALSE(q.ableToLP || q.ableToJump || q.ableToParry);
    q.playerHurtboxL->SetActive(false);
    q.playerHurtboxR->SetActive(false);
    q.TimedAttack(grade, 4);
    EXPECT_FALSE(q.hurtBool) << grade;
    EXPECT_TRUE(q.ableToShortJump && q.ableToRoll && q.ableToJump && q.ableToDuck && q.ableToParry &&
                q.ableToLP && q.ableToLK)
        << grade;
  }
}

TEST_F(FinisherTest, APerfectFireballBreakThrowsTheFireballFromTheHands) {
  f.hub->SetGuardBreakButtonON(true);
  p.BullehPaRhythmBreak();
  // Past the 0.4 s the fireball's zone needs to come on, and well before the dial runs out.
  RunFor(0.5);
  ASSERT_TRUE(ZoneLive());
  slider.SetValue(0.8f);
  slider.SetValue(0.8f);
  ba.dialMoveSpeed = 0;  // hold the dial where the tap will find it
  // Drops the sounds made so far, so the fireball clip found below must come from this throw.
  f.world.audio().recording()->Clear();
  engine::TapAt(f.run, sp::kPunch);
  EXPECT_EQ(ba.handleImage->color, kGreen);
  EXPECT_EQ(p.objToSpawnForRB, 2);
  engine::Object* fireball = nullptr;
  // Steps one frame at a time for up to a second and stops in the first frame that has the
  // fireball, so that its position is read close to where it was spawned.
  for (int i = 0; i < 60 && fireball == nullptr; ++i) {
    RunFor(1.0 / 60);
    fireball = f.world.Find("FireballRB(Clone)");
  }
  ASSERT_NE(fireball, nullptr);
  const engine::Vec3 at = fireball->transform().position();
  EXPECT_FLOAT_EQ(at.x, p.currentPosition.x - 0.4f);
  EXPECT_FLOAT_EQ(at.y, p.currentPosition.y + 2);
  const auto played = f.world.audio().recording()->PlayedClips();
  EXPECT_NE(std::find(played.begin(), played.end(), f.audio->fireballClipSource->clip()), played.end());
  RunFor(1.6);
  EXPECT_EQ(f.world.Find("FireballRB(Clone)"), nullptr) << "it goes at the end of its fade";
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "HurtWallBounce"), 1) << "its first hit";
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "HurtHardWallBounce"), 1) << "its second, heavier hit";
}

TEST_F(FinisherTest, TheFireballZoneComesOnAfterPointFourAndTheButtonsHide) {
  f.hub->SetGuardBreakButtonON(true);
  // Taken after the button was switched on above, so only the calls made by the break are counted.
  const std::size_t hubMark = f.hub->calls.size();
  p.BullehPaRhythmBreak();
  EXPECT_TRUE(ba.sliderGO->activeSelf());
  EXPECT_EQ(DamageFixture::Count(f.hub->calls, "SetGuardBreakButtonON(false)", hubMark), 1);
  // 0.3 s is short of the 0.4 s delay, and the further 0.12 s brings the total to 0.42 s, just
  // past it.
  RunFor(0.3);
  EXPECT_FALSE(ZoneLive()) << "the collider is on, its object not yet";
  RunFor(0.12);
  EXPECT_TRUE(ZoneLive());
  EXPECT_TRUE(engine::Log::Contains("TURN ON PLS"));
}

TEST_F(FinisherTest, FromTheNunchakuStanceOneStanceExitAndOneSlider) {
  p.nunchakuStance = true;
  const std::size_t mark = p.calls.size();
  const std::size_t sliderMark = ba.calls.size();
  p.BullehPaRhythmBreak();
  EXPECT_EQ(Count("NormalStance(1)", mark), 1);
  EXPECT_EQ(DamageFixture::Count(ba.calls, "ActivateSlider(BULLEHPA)", sliderMark), 1);
  // One new call in all: leaving the stance must not open the slider a second time or touch it in
  // any other way.
  EXPECT_EQ(ba.calls.size() - sliderMark, 1u);
}

TEST_F(FinisherTest, InTheTutorialTheFireballBreakReportsAndHidesItsButton) {
  p.tutorialOn = true;
  const std::size_t mark = f.hub->calls.size();
  p.BullehPaRhythmBreak();
  EXPECT_EQ(DamageFixture::Count(f.hub->calls, "TutorialActionDone(14)", mark), 1);
  // Only a lower bound, since the button may be hidden more than once; the report to the tutorial
  // must come exactly once.
  EXPECT_GE(DamageFixture::Count(f.hub->calls, "SetGuardBreakButtonON(false)", mark), 1);
}

// Behind the end screen the controls stay on: a beaten fighter opens no break.
TEST_F(FinisherTest, AKnockedOutFighterOpensNoBreak) {
  p.controlsBool = true;
  p.KnockOutBool = true;
  const std::size_t sliderMark = ba.calls.size();
  p.BullehPaRhythmBreak();
  p.DemonRhythmBreak();
  // Not a single call may reach the slider, so the break has to be refused before it opens
  // anything.
  EXPECT_EQ(ba.calls.size(), sliderMark);
  EXPECT_FALSE(ba.sliderGO->activeSelf());
  EXPECT_FALSE(p.recordingDemon);
}

TEST_F(FinisherTest, TheDemonZoneStaysHiddenUntilTheCodeAndATapBeforeThatIsAPunch) {
  p.DemonRhythmBreak();
  EXPECT_TRUE(p.recordingDemon);
  EXPECT_FALSE(p.ableComboSpecial);
  RunFor(0.5);
  EXPECT_TRUE(ba.touchCollider->enabled()) << "the opening's delayed switch";
  EXPECT_FALSE(ZoneLive()) << "but its object stays hidden";
  // Marks the slider's calls before the early tap. The tap must add none, which shows that it went
  // to the punch zone and not to the hidden finisher zone.
  const std::size_t sliderMark = ba.calls.size();
  engine::TapAt(f.run, sp::kPunch);
  EXPECT_EQ(p.demonInputArrayNr, 7);
  EXPECT_EQ(ba.calls.size(), sliderMark);
  ba.TurnColliderOn(true);  // what the code check does at 1677
  // Stops the dial, so it cannot run out before the second tap.
  ba.dialMoveSpeed = 0;
  RunFor(0.2);
  engine::TapAt(f.run, sp::kPunch);
  EXPECT_EQ(DamageFixture::Count(ba.calls, "GetPress", sliderMark), 1);
  // The finisher's zone answers before the punch zones, so the graded tap has ended the
  // recording by the time its own punch would add a digit.
  EXPECT_FALSE(p.recordingDemon);
  EXPECT_EQ(p.demonInputIndex, 1);
}

TEST_F(FinisherTest, AnUntappedDemonDialKnocksTheFighterDownAndGivesTheMovesBack) {
  p.DemonRhythmBreak();
  const std::size_t mark = p.calls.size();
  // The speed is not scripted here, so the wait covers the whole range 0.68 to 0.8: 1 / 0.8 = 1.25
  // s and 1 / 0.68 = 1.47 s. A dial that runs out ends like a bad tap, with KOmethod1.
  RunFor(1.6);  // the demon's dial crosses in 1.25 to 1.47 s
  EXPECT_EQ(Count("KOmethod1", mark), 1);
  EXPECT_TRUE(engine::Log::Contains("fail dem rh br"));
  EXPECT_FALSE(p.recordingDemon);
  EXPECT_EQ(p.demonInputIndex, 1);
  EXPECT_FALSE(ZoneLive());
}

TEST_F(FinisherTest, TheTapBoxCoversThePunchAndKickZonesAndFollowsTheCamera) {
  auto bounds = [&](std::string_view name) {
    return f.world.Find(name)->GetComponent<engine::BoxCollider2D>()->WorldBox();
  };
  auto tapBox = [&] { return ba.touchCollider->WorldBox(); };
  // The box must span from the bottom edge of the lower zone to the top edge of the upper one,
  // with the upper zone's sides. Everything is read afresh on each call, so the same check works
  // after the camera has moved.
  auto expectCovers = [&] {
    const engine::Rect top = bounds("topCollider"), bottom = bounds("bottomCollider"), box = tapBox();
    EXPECT_NEAR(box.x, top.x, 1e-3);
    EXPECT_NEAR(box.xMax(), top.xMax(), 1e-3);
    EXPECT_NEAR(box.y, bottom.y, 1e-3);
    EXPECT_NEAR(box.yMax(), top.yMax(), 1e-3);
  };
  expectCovers();
  engine::Object* camera = f.world.Find(SceneName::kMainCamera);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(ba.transform().parent(), &camera->transform());
  // The tap box is a child of the camera and moves with it. The check then holds only if the punch
  // and kick zones have moved by the same 13.3 units.
  camera->transform().SetPosition(camera->transform().position() + engine::Vec3{13.3f, 0, 0});
  expectCovers();
}

TEST_F(FinisherTest, TheJumpMarkersSitUnderTheStartMarker) {
  // Goes through pointers to the three references, so each marker is first checked for being set
  // and only then followed to its parent.
  for (const auto* marker : {&p.jumpMarker1, &p.jumpMarker2, &p.jumpMarker3}) {
    ASSERT_TRUE(*marker);
    EXPECT_EQ((*marker)->transform().parent()->gameObject().name, SceneName::kStartMarker);
  }
}

}  // namespace
