/*
 * Checks what the fight HUD makes of the saved progress and of the scene it finds when it starts.
 * Most tests seed the preferences, use the adjust hook to change the scene before the hub wires
 * itself, call LoadFight and then read icons, labels and bars. Seeding after LoadFight would come
 * too late for these checks. Others take scene pieces away and expect log lines instead of a
 * crash, down to a hub with almost nothing around it. One test loads the game's own registered
 * fight scene, to show that it holds the objects the hub looks for.
 */
#include <ostream>
#include <string>
#include <vector>

#include "common/current_exam.h"
#include "common/save_keys.h"
#include "engine/platform/scene_manager.h"
#include "fight/pause_menu.h"
#include "fight/tutorial_manager.h"
#include "presentation/move_cam.h"
#include "progression/player_stats.h"
#include "scenes/scene_list.h"
#include "tests/fight/hud_fixture.h"

namespace {

struct PowerupRow {
  int pu1;
  int pu2;
  int icon1;  // index into powerupImages, or -1 for the inactive secret-stuff sprite
  int icon2;  // the same; 0 with icon2Shown false for a hidden icon
  // Only the second icon has such a flag, because the first is expected to be visible for every
  // row.
  bool icon2Shown;
};

// Gives a failing row a readable name in the test output; the other row types below do the same.
std::ostream& operator<<(std::ostream& out, const PowerupRow& r) {
  return out << "slots " << r.pu1 << "," << r.pu2;
}

class HudPowerupTest : public HudFixture, public ::testing::WithParamInterface<PowerupRow> {};

// No list index is negative, so -1 is free to mark the sprite that comes from the other list.
constexpr int kSecretInactive = -1;

TEST_P(HudPowerupTest, IconsFollowTheStoredSlots) {
  const PowerupRow row = GetParam();
  Seed(SaveKeys::kCurrentPU1, row.pu1);
  Seed(SaveKeys::kCurrentPU2, row.pu2);
  LoadFight();
  // Turns a row's entry into the expected sprite: -1 gives powerupImagesDeactivated[1], and an
  // entry such as 3 gives powerupImages[3].
  auto expect = [this](int entry) {
    return entry == kSecretInactive ? hub().powerupImagesDeactivated[1] : hub().powerupImages[entry];
  };
  EXPECT_TRUE(powerupIcon(HudName::kPowerup).enabled());
  EXPECT_EQ(powerupIcon(HudName::kPowerup).sprite, expect(row.icon1));
  EXPECT_EQ(powerupIcon(HudName::kPowerup2).enabled(), row.icon2Shown);
  // The sprite of a hidden second icon is left unchecked, so icon2 has no effect in those rows.
  if (row.icon2Shown) {
    EXPECT_EQ(powerupIcon(HudName::kPowerup2).sprite, expect(row.icon2));
  }
}

// The slots treat 0 differently: in the first it shows image 0, in the second it hides the icon. A
// stored 7 starts on the inactive sprite, not on image 7. Values outside the list, 42 and -1, come
// out just like 0 in their slot.
INSTANTIATE_TEST_SUITE_P(Slots, HudPowerupTest,
                         ::testing::Values(PowerupRow{0, 0, 0, 0, false},
                                           PowerupRow{7, 0, kSecretInactive, 0, false},
                                           PowerupRow{0, 7, 0, kSecretInactive, true},
                                           PowerupRow{7, 7, kSecretInactive, kSecretInactive, true},
                                           PowerupRow{3, 5, 3, 5, true}, PowerupRow{42, -1, 0, 0, false}));

// Both slots hold 3, so a hub that stopped at the first match would leave the second icon
// unchanged and fail.
TEST_F(HudFixture, ExtraHeartUsedUpChangesEverySlotHoldingIt) {
  Seed(SaveKeys::kCurrentPU1, 3);
  Seed(SaveKeys::kCurrentPU2, 3);
  LoadFight();
  hub().DeactivateExtraHeart();
  EXPECT_EQ(powerupIcon(HudName::kPowerup).sprite, hub().powerupImagesDeactivated[0]);
  EXPECT_EQ(powerupIcon(HudName::kPowerup2).sprite, hub().powerupImagesDeactivated[0]);
}

// A slot holding 7 starts on the inactive sprite, as the rows above show. The call moves it to
// powerupImages[7] and must leave the slot holding 2 alone.
TEST_F(HudFixture, SecretStuffLightsUpOnlyItsOwnSlot) {
  Seed(SaveKeys::kCurrentPU1, 2);
  Seed(SaveKeys::kCurrentPU2, 7);
  LoadFight();
  hub().ActivateSecretStuffUI();
  EXPECT_EQ(powerupIcon(HudName::kPowerup).sprite, hub().powerupImages[2]);
  EXPECT_EQ(powerupIcon(HudName::kPowerup2).sprite, hub().powerupImages[7]);
}

TEST_F(HudFixture, PowerupOutsideTheCatalogueIsLoggedAndShownEmpty) {
  Seed(SaveKeys::kCurrentPU1, 42);
  LoadFight();
  // The fallback icon for 42 is covered by the last row of the slot table, so only the log line,
  // which must name the bad value, is checked here.
  EXPECT_TRUE(engine::Log::Contains("power-up 42"));
}

struct BeltRow {
  int belt;
  float fill;
  engine::Color bar;
  engine::Color text;
};

std::ostream& operator<<(std::ostream& out, const BeltRow& r) { return out << "belt " << r.belt; }

// Differs from the belt colours in the rows below, so a row that expects it proves that the bar
// kept the colour set in the scene.
constexpr engine::Color kSceneBarColour{0.2f, 0.3f, 0.4f, 1};

class HudBeltTest : public HudFixture, public ::testing::WithParamInterface<BeltRow> {};

TEST_P(HudBeltTest, ExperienceBarTakesTheBeltsColourAndCap) {
  const BeltRow row = GetParam();
  Seed(SaveKeys::kCurrentBelt, row.belt);
  Seed(SaveKeys::kCurrentExperience, 60);
  // The bar has to be painted before the hub starts. Painted after LoadFight, it would overwrite
  // the very colour under test.
  adjust = [](engine::Scene& scene) {
    scene.Find(HudName::kExperienceBar)->GetComponent<engine::Image>()->color = kSceneBarColour;
  };
  LoadFight();
  engine::Image& bar = image(HudName::kExperienceBar);
  EXPECT_FLOAT_EQ(bar.fillAmount(), row.fill);
  EXPECT_EQ(bar.color, row.bar);
  EXPECT_EQ(label(HudName::kExpAmount).color, row.text);
  EXPECT_EQ(label(HudName::kMaxExpAmount).color, row.text);
  // The fallback -7 matches no row, so a missing key can't pass for a kept one.
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentBelt, -7), row.belt);  // used, never rewritten
}

INSTANTIATE_TEST_SUITE_P(
    Belts, HudBeltTest,
    ::testing::Values(BeltRow{1, 0.6f, engine::Color::white(), engine::Color::black()},
                      BeltRow{5, 0.12f, engine::Color::FromBytes(64, 180, 0), engine::Color::white()},
                      BeltRow{10, 0.06f, engine::Color::FromBytes(0, 0, 0), engine::Color::white()},
                      BeltRow{11, 0.05f, kSceneBarColour, engine::Color::white()},
                      BeltRow{0, 0.6f, engine::Color::white(), engine::Color::black()},
                      BeltRow{99, 0.05f, kSceneBarColour, engine::Color::white()}));

TEST_F(HudFixture, AbsentBeltIsCreatedAsWhite) {
  LoadFight();
  // Reading with fallback 0 shows that the start really stored the 1, since a key still absent
  // would give 0.
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentBelt, 0), 1);
  EXPECT_EQ(image(HudName::kExperienceBar).fillAmount(), 0);
}

TEST_F(HudFixture, OnlyTheTutorialMakesTheDirector) {
  for (int exam : {CurrentExam::kTutorial, CurrentExam::kEndless, 3}) {
    SCOPED_TRACE("exam " + std::to_string(exam));
    // The tutorial comes first in the list, so a director left over from it would be found in the
    // endless pass. Unloading between passes prevents that.
    world.UnloadAllScenes();
    Seed(SaveKeys::kCurrentExam, exam);
    LoadFight();
    run.StepFrame();
    EXPECT_EQ(world.FindObjectOfType<TutorialManager>() != nullptr, exam == CurrentExam::kTutorial);
  }
}

TEST_F(HudFixture, MissingSceneObjectsAreNamedAndTheRestStillWires) {
  Seed(SaveKeys::kCurrentPU1, 4);
  Seed(SaveKeys::kCurrentPU2, 5);
  // The hub finds these objects by name, so renaming them is enough to make them missing.
  adjust = [](engine::Scene& scene) {
    scene.Find(HudName::kPowerup2)->name = "Renamed";
    scene.Find(HudName::kDemonButton)->name = "Renamed2";
  };
  LoadFight();
  EXPECT_TRUE(engine::Log::Contains("\"Powerup2\""));
  EXPECT_TRUE(engine::Log::Contains("\"DemonButton\""));
  EXPECT_EQ(powerupIcon(HudName::kPowerup).sprite, hub().powerupImages[4]);
  EXPECT_FALSE(image(HudName::kGuardBreakButton).enabled());
  // These two calls touch the missing demon button and the missing second icon and must simply
  // return. The guard break call after them shows that the pieces still present keep working.
  hub().SetDemonButtonON(true);
  hub().DeactivateExtraHeart();
  hub().SetGuardBreakButtonON(true);
  EXPECT_TRUE(image(HudName::kGuardBreakButton).enabled());
}

TEST_F(HudFixture, TrimmedSceneWithoutFighterOrOpponentStillStarts) {
  // Builds the HUD alone, without the fighter and opponent that the hub looks up by tag.
  world.LoadSceneNow(SceneIndex::kFight, "Fight", [](engine::Scene& scene) { BuildFightHud(scene); });
  hub().SetGuardBreakButtonON(true);
  hub().SwitchShuiBar(1);
  // Eleven seconds outlast the ten-second drain, so its ending is reached with no fighter there to
  // be told.
  run.StepSeconds(11);
  hub().RocketModeWarning(1, 0);
  hub().TurnMovementColliderON();
  EXPECT_TRUE(engine::Log::Contains("tagged \"Player\""));
  EXPECT_TRUE(engine::Log::Contains("tagged \"Bag\""));
}

struct NameRow {
  const char* stored;
  const char* shown;
};

std::ostream& operator<<(std::ostream& out, const NameRow& r) { return out << "name " << r.stored; }

class HudNameTest : public HudFixture, public ::testing::WithParamInterface<NameRow> {};

// Angle brackets in a name must appear as typed. With rich text on, a name such as <b>x could lose
// its tag on screen, so the visible text is compared as well as the stored one.
TEST_P(HudNameTest, NameShowsInCapitalsAsPlainText) {
  Seed(SaveKeys::kCurrentName, GetParam().stored);
  LoadFight();
  engine::Text& name = label(HudName::kCurName);
  EXPECT_EQ(name.text, GetParam().shown);
  EXPECT_EQ(name.visibleText(), GetParam().shown);
  EXPECT_FALSE(name.richText);
}

// The label keeps four characters, counted as characters and not bytes: "ab" plus two multi-byte
// characters stays whole and only "cd" is dropped. Capitals apply to the plain letters, while the
// multi-byte ones stay as they are. The literal is split before "cd" because c and d are hex
// digits and would otherwise join the escape.
INSTANTIATE_TEST_SUITE_P(Names, HudNameTest,
                         ::testing::Values(NameRow{"<b>x", "<B>X"}, NameRow{"<color=red>ab", "<COL"},
                                           NameRow{"j\xC3\xA9 \xE5\xA4\xAA", "J\xC3\xA9 \xE5\xA4\xAA"},
                                           NameRow{"ab\xC3\xA9\xE5\xA4\xAA" "cd", "AB\xC3\xA9\xE5\xA4\xAA"},
                                           NameRow{"Zz9_q", "ZZ9_"}, NameRow{"", ""}));

// A name far beyond what the entry makes (an older build, an edited store) is shown cut to the
// label and stays stored as it was.
TEST_F(HudFixture, AVeryLongStoredNameIsShownCutAndStaysStored) {
  std::string stored = "\xE5\xA4\xAA";
  // Adds 400,000 characters after the first one, far more than the four the label shows.
  for (int i = 0; i < 100000; ++i) stored += "abc ";
  Seed(SaveKeys::kCurrentName, stored);
  LoadFight();
  // Ten frames give any per-frame code the chance to change the label or the stored name before
  // both are checked.
  run.StepFrames(10);
  EXPECT_EQ(label(HudName::kCurName).text, "\xE5\xA4\xAA" "ABC");
  EXPECT_EQ(world.prefs().GetString(SaveKeys::kCurrentName), stored);
}

TEST_F(HudFixture, SceneStartClearsTutorialTextsAndHidesEndScreenPieces) {
  LoadFight();
  EXPECT_EQ(label(HudName::kTutorialText).text, "");
  EXPECT_EQ(label(HudName::kTutorialText2).text, "");
  EXPECT_FALSE(named(HudName::kNewBestText).activeSelf());
  EXPECT_FALSE(scoreWindow().activeSelf());
  // The two money labels are compared with each other, so this holds whatever amount is stored.
  EXPECT_EQ(label(HudName::kMoneyAmount).text, label(HudName::kMoneyAmount2).text);
  EXPECT_NE(world.Find(HudName::kPauseButton), nullptr);
}

}  // namespace

namespace {

// Uses the registered scene instead of the fixture's own, so a HUD object renamed or dropped there
// fails here even while the fixture-based tests pass.
TEST(FightSceneTest, TheBuiltFightSceneStartsWithItsHud) {
  // The log outlives a single test. Lines left by the tests above, which remove objects on
  // purpose, would break the checks for absent messages below.
  engine::Log::Clear();
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  RegisterGameScenes(world.sceneManager());
  world.prefs().SetString(SaveKeys::kCurrentName, "kai");
  world.sceneManager().LoadNow(SceneIndex::kFight);
  run.StepSeconds(1);
  engine::Object* hubObject = world.FindWithTag(ObjectTag::kUIManager);
  ASSERT_NE(hubObject, nullptr);
  EXPECT_EQ(hubObject->name, SceneName::kUIManager);
  EXPECT_NE(hubObject->GetComponent<PauseMenu>(), nullptr);
  EXPECT_EQ(world.Find(HudName::kCurName)->GetComponent<engine::Text>()->text, "KAI");
  EXPECT_EQ(world.Find(SceneName::kScore)->GetComponent<engine::Text>()->text, "0");
  EXPECT_FALSE(world.FindWithTag(HudTag::kScoreWindow)->activeSelf());
  EXPECT_NE(world.Find(SceneName::kExamRequirements), nullptr);
  // Neither key was seeded, so both must have been created while the scene loaded and ran.
  EXPECT_TRUE(world.prefs().HasKey(SaveKeys::kKicksPracticed));
  EXPECT_TRUE(world.prefs().HasKey(SaveKeys::kWallsBroken));
  // A missing object is logged with its name in quotes, so finding a quoted name means that the
  // scene lacks it. The quotes also keep "Powerup" from matching inside "Powerup2".
  for (std::string_view own : {HudName::kStarsHolder,
                               HudName::kWatchAdPanel,
                               HudName::kScoreTextAnim,
                               HudName::kCollectedScrollsAnim,
                               HudName::kCurName,
                               HudName::kMoneyAmount,
                               HudName::kMoneyAmount2,
                               HudName::kExpAmount,
                               HudName::kMaxExpAmount,
                               HudName::kTutorialText,
                               HudName::kTutorialText2,
                               HudName::kNewBestText,
                               HudName::kExperienceBar,
                               HudName::kBeltToAchieve,
                               HudName::kCelebrationOverlayBelts,
                               HudName::kShuiMeterFrame,
                               HudName::kShuiMeterFill,
                               HudName::kPowerup,
                               HudName::kPowerup2,
                               HudName::kGuardBreakButton,
                               HudName::kDemonButton,
                               SceneName::kScore,
                               SceneName::kPlayerStats,
                               HudTag::kScoreWindow,
                               HudTag::kActionImage}) {
    EXPECT_FALSE(engine::Log::Contains("\"" + std::string(own) + "\"")) << own;
  }
  EXPECT_FALSE(engine::Log::Contains("no warning image"));
  auto* stats = world.Find(SceneName::kPlayerStats)->GetComponent<PlayerStats>();
  // The expected bar is looked up through the score window, so a link to some other bar in the
  // scene would fail.
  EXPECT_EQ(stats->expBar.get(),
            world.FindWithTag(HudTag::kScoreWindow)->GetComponentInChildren<ExpBar>(true));
  auto* rig = world.FindObjectOfType<MoveCam>();
  ASSERT_NE(rig, nullptr);
  hubObject->GetComponent<UIManager>()->ZoomOutCamera();
  EXPECT_TRUE(rig->zooming());
}

}  // namespace

namespace {

// Other subsystems' fixtures put a bare hub in their scenes.
TEST(BareHubTest, AHubAloneStartsAndAnswersEveryCall) {
  // Calls the hub's methods in a scene that holds only the hub and a score. Passing mostly means
  // getting to the end without a crash, so a new public method on the hub belongs in this list
  // too.
  engine::Log::Clear();
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  world.LoadSceneNow(SceneIndex::kFight, "Fight", [](engine::Scene& scene) {
    engine::Object& hubObject = scene.CreateObject(std::string(SceneName::kUIManager));
    hubObject.tag = std::string(ObjectTag::kUIManager);
    hubObject.AddComponent<UIManager>();
    scene.CreateObject(std::string(SceneName::kScore)).AddComponent<Score>();
  });
  UIManager& hub = *world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
  hub.ReadyFight();
  hub.QueueKOScreen();
  hub.TurnMovementColliderON();
  hub.SetExamOrEndlessForRestart(3);
  // Runs through the lanes 0 to 2 and one side beyond each end, with both forms of the call.
  for (int side = -1; side <= 3; ++side) {
    hub.RocketModeWarning(side);
    hub.RocketModeWarning(side, 0);
  }
  hub.SwitchShuiBar(1);
  hub.UpdateShuiBarAfterMove(0);
  hub.SetGuardBreakButtonON(true);
  hub.SetDemonButtonON(true);
  hub.ClickGuardBreakButton();
  hub.ClickDemonButton();
  hub.DeactivateExtraHeart();
  hub.ActivateSecretStuffUI();
  hub.Respawned();
  hub.ZoomInCamera();
  hub.ZoomOutCamera();
  // Makes the full-meter state run in the coming frames with no action image to spin.
  hub.fullEX = true;
  // The end of the match and the celebration with nothing of the end screen in the scene.
  hub.QueEndScreen();
  hub.AdWatched(2);
  hub.CloseAd();
  hub.AdIgnored();
  hub.CollectedExpScroll(2);
  hub.ScoreAnimation();
  hub.SetAchievableBeltColor(3);
  hub.QueueCelebrationScreen();
  hub.UpdateFinalValues();
  hub.CloseEndScreen();
  Score& score = *world.Find(SceneName::kScore)->GetComponent<Score>();
  score.AddScore();
  score.AddDemonScore();
  score.SetScore(0);
  score.SetScore(0, 1);
  // Calls that start timed work return at once, so three seconds of frames are needed to run the
  // work they leave behind.
  run.StepSeconds(3);
  // ReadyFight was the first call made above, so the hub's own start must not record anything
  // before it.
  EXPECT_EQ(hub.calls.front(), "ReadyFight");
  EXPECT_TRUE(engine::Log::Contains("no scene object \"experienceUIAmnt2\""));
  EXPECT_TRUE(engine::Log::Contains("no PauseMenu"));
}

}  // namespace

namespace {

// Belt 3 has a cap of 300, which gives both the "/ 300" label and the fill of 120 / 300 = 0.4.
TEST_F(HudFixture, TextsShowTheProgressHolder) {
  Seed(SaveKeys::kCurrentMoney, 250);
  Seed(SaveKeys::kCurrentBelt, 3);
  Seed(SaveKeys::kCurrentExperience, 120);
  LoadFight();
  EXPECT_EQ(label(HudName::kMoneyAmount).text, "250");
  EXPECT_EQ(label(HudName::kMoneyAmount2).text, "250");
  EXPECT_EQ(label(HudName::kExpAmount).text, "120");
  EXPECT_EQ(label(HudName::kMaxExpAmount).text, "/ 300");
  EXPECT_FLOAT_EQ(image(HudName::kExperienceBar).fillAmount(), 0.4f);
}

}  // namespace
