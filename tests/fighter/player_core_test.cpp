/*
 * Checks how the fighter sets itself up from stored values when its scene is built, how its intro
 * is chosen and skipped, and how controls and stats are switched from outside. Every test builds
 * its own scene through FighterFixture; prefs and scene changes go into the options beforehand,
 * because the fighter reads them during construction. The runner then steps time, and results are
 * read from the player's fields, the body animator's state and the engine log. That log is shared
 * by all scenes, so a test that needs it empty clears it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/random.h"
#include "engine/store/prefs.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "tests/fighter/fighter_fixture.h"

namespace {

// The tests that use this do not script the draw, so any of the three intros may be playing.
bool InAnIntro(const engine::Animator& body) {
  return body.IsInState("intro1") || body.IsInState("intro2") || body.IsInState("intro3");
}

TEST(PlayerCreationTest, KicksPracticedStartsAtZeroAndIsStoredWhenAbsent) {
  FighterFixture fresh;
  EXPECT_EQ(fresh.player().kicksPracticed, 0);
  EXPECT_TRUE(fresh.world().prefs().HasKey("KicksPracticed"));
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(fresh.world().prefs().GetInt("KicksPracticed", -1), 0);

  FighterFixture kept(WithPrefs({{"KicksPracticed", 41}}));
  EXPECT_EQ(kept.player().kicksPracticed, 41);
}

TEST(PlayerCreationTest, TutorialModePlaysIntroOneAndHoldsTheHelpers) {
  FighterSceneOptions options;
  // The amounts are stored as non-zero on purpose: the tutorial must override them with -1 and 0,
  // which would not show if nothing were stored.
  options.prefs = {{"CurrentExam", 91}, {"AssistLevel", 2}, {"AssistAmount", 4}, {"ShieldAmount", 3}};
  FighterFixture f(options);
  f.runner().StepFrame();
  const Player& p = f.player();
  EXPECT_TRUE(p.tutorialOn);
  EXPECT_FALSE(p.tutorialGoAhead);
  EXPECT_TRUE(f.body().IsInState("intro1"));
  EXPECT_EQ(p.shellAmount, -1);
  EXPECT_EQ(p.assistAmount, -1);
  EXPECT_EQ(p.assistLevel, 0);
  EXPECT_FALSE(p.shellUnlocked);
  EXPECT_FALSE(p.damageBuffUnlocked);
  EXPECT_TRUE(engine::Log::Contains("set to -1"));
}

// The tutorial uses up a draw too but ignores its result: a draw of 3 plays intro3 in mode 0 and
// intro1 in mode 91.
TEST(PlayerCreationTest, TheIntroIsDrawnFromOneToThreeEvenInTheTutorial) {
  for (const int mode : {0, 91}) {
    for (const int drawn : {1, 2, 3}) {
      SCOPED_TRACE("mode " + std::to_string(mode) + ", draw " + std::to_string(drawn));
      FighterSceneOptions options;
      options.prefs = {{"CurrentExam", mode}};
      options.extra = [drawn](engine::Scene& scene) { scene.world().random().ScriptInts({drawn}); };
      FighterFixture f(options);
      // Nothing left before the first frame means that the draw happens while the scene is built.
      EXPECT_EQ(f.world().random().scriptedIntsLeft(), 0u);
      f.runner().StepFrame();
      const std::string expected = mode == 91 ? "intro1" : "intro" + std::to_string(drawn);
      EXPECT_TRUE(f.body().IsInState(expected)) << f.body().currentStateName();
    }
  }
}

// Scene index 1 stands for a menu; the default options give the fight scene, where the fighter
// finds its bag.
TEST(PlayerCreationTest, OutsideTheFightSceneThereIsNoOpponent) {
  FighterSceneOptions menu;
  menu.sceneIndex = 1;
  FighterFixture f(menu);
  EXPECT_FALSE(f.player().inVSMode);
  EXPECT_FALSE(f.player().bag);
  FighterFixture fight;
  EXPECT_TRUE(fight.player().inVSMode);
  EXPECT_TRUE(fight.player().bag);
}

// Level 1 lowers the flag and level 2 sets it. Levels 0 and 3 write nothing, so they show the true
// that the scene put there.
TEST(PlayerCreationTest, AssistLevelSetsTheFollowUpOnlyForOneAndTwo) {
  struct Case {
    int level;
    bool followup;
  };
  for (const Case c : {Case{1, false}, Case{2, true}, Case{0, true}, Case{3, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    FighterSceneOptions options;
    options.prefs = {{"AssistLevel", c.level}};
    // Filled by the hook below while the fixture is being built. The scene owns the animator, so
    // the pointer may be used only while `f` lives.
    engine::Animator* assist = nullptr;
    options.extra = [&assist](engine::Scene& scene) {
      assist = &scene.CreateObject("Assist").AddComponent<engine::Animator>();
      assist->SetController(engine::AnimatorController::Load("anim/fighter_assist.json"));
      // Raised in the scene, so a level that leaves it shows as untouched.
      assist->SetBool("followup", true);
    };
    FighterFixture f(options);
    EXPECT_EQ(assist->GetBool("followup"), c.followup);
  }
}

TEST(PlayerCreationTest, AMissingHudIsLoggedAndSkipped) {
  // Messages from earlier scenes would otherwise satisfy the checks below.
  engine::Log::Clear();
  FighterSceneOptions bare;
  bare.withHub = false;
  bare.withBag = false;
  FighterFixture f(bare);
  EXPECT_TRUE(engine::Log::Contains("Player: no \"PowerUp1Btn\" in the scene"));
  EXPECT_TRUE(engine::Log::Contains("Player: no \"HealthManager\" in the scene"));
  // Makes the press and the skip try to report to the tutorial, which is the path that needs the
  // missing UIManager.
  f.player().tutorialOn = true;
  f.ReadyToFight();
  f.player().pressPunch();
  f.player().SkipReset();
  f.runner().StepFrames(10);
  EXPECT_TRUE(engine::Log::Contains("no UIManager for the tutorial report"));
}

// At 0.2 s the fighter's own intro may not be cut yet: the request is noted in skipIntro, but the
// body plays on.
TEST(PlayerIntroTest, AnEarlySkipEndsOnlyTheOpponentsIntro) {
  FighterFixture f;
  f.runner().StepSeconds(0.2);
  f.player().SkipIntro();
  f.runner().StepFrames(2);
  EXPECT_TRUE(f.player().skipIntro);
  EXPECT_FALSE(f.player().ableToSkip);
  EXPECT_TRUE(InAnIntro(f.body())) << f.body().currentStateName();
}

// The skip at 0.2 s comes too soon and the one at 0.5 s takes effect, so the delay ends somewhere
// between them. An early skip must not use up the chance for a later one.
TEST(PlayerIntroTest, ASkipAfterTheDelayCutsTheIntroAnimation) {
  FighterFixture f;
  f.runner().StepSeconds(0.2);
  f.player().SkipIntro();
  f.runner().StepSeconds(0.3);
  f.player().SkipIntro();
  f.runner().StepFrame();
  EXPECT_TRUE(f.player().ableToSkip);
  EXPECT_TRUE(f.body().IsInState("Pidle")) << f.body().currentStateName();
}

TEST(PlayerIntroTest, ALateSkipDoesNotCutAReplayedIntro) {
  FighterFixture f;
  // By 3.5 s the intro is over and the body idle. A skip made now must leave nothing pending that
  // would cut the intro started next.
  f.runner().StepSeconds(3.5);
  ASSERT_TRUE(f.body().IsInState("Pidle"));
  f.player().SkipIntro();
  f.runner().StepFrames(2);
  f.player().PlayIntro(1);
  f.runner().StepFrames(2);
  EXPECT_TRUE(f.body().IsInState("intro1")) << f.body().currentStateName();
}

TEST(PlayerControlTest, TurnOnSwitchesTheEightActions) {
  struct Case {
    int i;
    bool actions;
    bool introAfter;
  };
  for (const Case c : {Case{1, true, false}, Case{0, false, true}}) {
    SCOPED_TRACE("TurnOn " + std::to_string(c.i));
    FighterFixture f;
    Player& p = f.player();
    // Every flag starts at the opposite of the expected value, so one that TurnOn fails to write
    // is caught. TurnOn(0) withholds the actions but still gives the controls.
    for (bool* flag : {&p.ableToLP, &p.ableToLK, &p.ableToParry, &p.ableToJump, &p.ableToRoll, &p.ableToCharge,
                       &p.ableToDuck, &p.ableToShortJump}) {
      *flag = !c.actions;
    }
    p.TurnOn(c.i);
    EXPECT_TRUE(p.controlsBool);
    EXPECT_EQ(p.isInIntro, c.introAfter);
    for (bool flag : {p.ableToLP, p.ableToLK, p.ableToParry, p.ableToJump, p.ableToRoll, p.ableToCharge,
                      p.ableToDuck, p.ableToShortJump}) {
      EXPECT_EQ(flag, c.actions);
    }
  }
}

// With 2, ableToLP keeps the true set here and ableToLK the false it was built with, so neither
// branch of the switch has run.
TEST(PlayerControlTest, TurnOnWithAnyOtherValueOnlyGivesTheControls) {
  FighterFixture f;
  Player& p = f.player();
  p.ableToLP = true;
  p.TurnOn(2);
  EXPECT_TRUE(p.controlsBool);
  EXPECT_TRUE(p.isInIntro);
  EXPECT_TRUE(p.ableToLP);
  EXPECT_FALSE(p.ableToLK);
}

// The codes 0 and 2 leave both flags as they were, while 1 and 0 take the controls and allow the
// combo special. Running from both starting values tells "left alone" from "set to the same
// value". The meter and the go-ahead are written on each call.
TEST(PlayerControlTest, SetStatsLeavesWhatItsCodesDoNotName) {
  for (const bool before : {false, true}) {
    FighterFixture f;
    Player& p = f.player();
    p.controlsBool = before;
    p.ableComboSpecial = before;
    p.SetStats(50, 0, 2, true);
    EXPECT_EQ(p.exMeter, 50);
    EXPECT_EQ(p.controlsBool, before);
    EXPECT_EQ(p.ableComboSpecial, before);
    EXPECT_TRUE(p.tutorialGoAhead);
    p.SetStats(0, 1, 0, false);
    EXPECT_FALSE(p.controlsBool);
    EXPECT_TRUE(p.ableComboSpecial);
    EXPECT_FALSE(p.tutorialGoAhead);
  }
}

// The overload with an argument is accepted but has no effect, and the getter still answers 1.
TEST(PlayerControlTest, TheDamageSetterChangesNothing) {
  FighterFixture f;
  f.player().PlayerDmg(2);
  EXPECT_EQ(f.player().PlayerDmg(), 1);
}

TEST(PlayerControlTest, TutorialToEndlessReReadsTheCountsAndReplaysIntroOne) {
  FighterSceneOptions options;
  options.prefs = {{"CurrentExam", 91}, {"AssistAmount", 4}, {"ShieldAmount", 3}, {"FlaskAmount", 2},
                   {"AssistLevel", 1}, {"FlaskLevel", 2}};
  FighterFixture f(options);
  // The first intro must be over, or the intro1 seen at the end could be the original one instead
  // of the replay.
  f.runner().StepSeconds(3.5);
  ASSERT_TRUE(f.body().IsInState("Pidle"));
  Player& p = f.player();
  // Lowered so that the refill to the maximum can be seen.
  p.nunchakuMeter = 10;
  p.TutorialToEndless();
  f.runner().StepFrame();
  EXPECT_FALSE(p.tutorialOn);
  EXPECT_TRUE(p.tutorialGoAhead);
  EXPECT_EQ(p.assistAmount, 4);
  EXPECT_EQ(p.shellAmount, 3);
  EXPECT_EQ(p.damageBuffAmount, 2);
  EXPECT_EQ(p.flaskLevel, 2);
  EXPECT_EQ(p.assistLevel, 1);
  EXPECT_EQ(p.nunchakuMeter, p.maxNunchakuMeter);
  EXPECT_TRUE(f.body().IsInState("intro1")) << f.body().currentStateName();
  EXPECT_TRUE(engine::Log::Contains("tutorial On = False"));
}

}  // namespace
