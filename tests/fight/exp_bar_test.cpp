/*
 * Checks how the experience bar moves its preview and fill images to a new total, in the fight's
 * end window and in the menu. The fight tests seed the store, load the HUD and show the window,
 * because a hidden bar does not animate; then they call AddExp with the new total and the gain and
 * step frames until the fill meets the preview. Clicks and score animations are counted from
 * recorded calls. The menu tests build a small scene of their own, where the bar takes the gain
 * from the store instead of an argument.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/sound_names.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/ui/image.h"
#include "progression/menu_sound_manager.h"
#include "scenes/fight/hud_parts.h"
#include "tests/fight/hud_fixture.h"

namespace {

// Matches by prefix, so a record that carries more text after the method's name is counted too.
int Count(const std::vector<std::string>& calls, std::string_view what) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                        [what](const std::string& c) { return c.rfind(what, 0) == 0; }));
}

class ExpBarTest : public HudFixture {
 protected:
  // The bar's images are told apart by child index alone: 0 is the logo, 1 the preview, 2 the
  // fill.
  engine::Image& part(int child) {
    return *endBar().transform().GetChild(child)->gameObject().GetComponent<engine::Image>();
  }
  engine::Image& logo() { return part(0); }
  engine::Image& preview() { return part(1); }
  engine::Image& fill() { return part(2); }
  void ShowWindow() {
    scoreWindow().SetActive(true);
    run.StepFrame();
  }
  int clicks() { return Count(endBar().calls, "PlayFillExpSound"); }
  // Steps until the approach has ended, at most ten seconds.
  void StepUntilFilled() {
    // Either the busy flag or a fill short of the preview keeps the loop going. The frame limit
    // stops a bar that never lands from hanging the test; the caller's checks then fail instead.
    for (int i = 0; i < 600 && (endBar().busyFillingBar || fill().fillAmount() < preview().fillAmount()); ++i)
      run.StepFrame();
  }
};

struct ClickRow {
  int gain;
  int clicks;
};

// GoogleTest prints a parameter with this operator when it finds one, so a failure names the gain
// rather than raw bytes.
std::ostream& operator<<(std::ostream& out, const ClickRow& r) { return out << "gain " << r.gain; }

class ExpBarClickTest : public ExpBarTest, public ::testing::WithParamInterface<ClickRow> {};

TEST_P(ExpBarClickTest, LargerGainsClickMore) {
  LoadFight();
  ShowWindow();
  // The total stays at 40 in all rows, so only the gain can change the number of clicks.
  endBar().AddExp(40, GetParam().gain);
  run.StepSeconds(3);
  EXPECT_EQ(clicks(), GetParam().clicks);
}

// The steps lie just above 10, 20 and 30, each adding two clicks: 10 gives 7, 11 gives 9, 21 gives
// 11 and 31 gives 13. A gain of 0 still clicks 7 times.
INSTANTIATE_TEST_SUITE_P(Gains, ExpBarClickTest,
                         ::testing::Values(ClickRow{10, 7}, ClickRow{11, 9}, ClickRow{21, 11},
                                           ClickRow{31, 13}, ClickRow{0, 7}));

TEST_F(ExpBarTest, ApproachLandsOnTheTargetAndTheNextGainAnimates) {
  Seed(SaveKeys::kCurrentExperience, 20);
  LoadFight();
  ShowWindow();
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0.2f);
  endBar().AddExp(50, 30);
  EXPECT_FLOAT_EQ(preview().fillAmount(), 0.5f);
  run.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0.2f);  // the preview leads, the fill waits a second
  StepUntilFilled();
  EXPECT_FALSE(endBar().busyFillingBar);
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0.5f);
  // Starts from a bar that has landed, to show that the first approach leaves nothing behind that
  // blocks a second one.
  endBar().AddExp(80, 30);
  EXPECT_FLOAT_EQ(preview().fillAmount(), 0.8f);
  run.StepSeconds(1.5);
  EXPECT_GT(fill().fillAmount(), 0.5f);
  StepUntilFilled();
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0.8f);
  EXPECT_EQ(Count(hub().calls, "ScoreAnimation"), 2);
}

TEST_F(ExpBarTest, WindowHiddenMidFillDoesNotLockTheBar) {
  LoadFight();
  ShowWindow();
  endBar().AddExp(60, 60);
  // The fill waits one second before it moves, so 1.2 seconds hide the window in the middle of the
  // approach.
  run.StepSeconds(1.2);
  ASSERT_TRUE(endBar().busyFillingBar);
  scoreWindow().SetActive(false);
  ShowWindow();
  // Hiding the window cuts the approach short with the flag set; showing it again must clear the
  // flag, so that the next gain is taken up.
  EXPECT_FALSE(endBar().busyFillingBar);
  endBar().AddExp(90, 30);
  EXPECT_FLOAT_EQ(preview().fillAmount(), 0.9f);
  StepUntilFilled();
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0.9f);
}

TEST_F(ExpBarTest, HiddenBarChangesNothing) {
  Seed(SaveKeys::kCurrentExperience, 30);
  LoadFight();
  // ShowWindow is not called, so the bar is inactive: the fill keeps the 0.3 from the stored 30
  // and the preview stays at 1, not 0.7.
  endBar().AddExp(70, 40);
  run.StepSeconds(3);
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(preview().fillAmount(), 1);
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(Count(hub().calls, "ScoreAnimation"), 0);
}

TEST_F(ExpBarTest, TotalBeyondTheCapFillsTheBarAndNoMore) {
  LoadFight();
  ShowWindow();
  // With no belt seeded the bar is full at 100, so 250 would be 2.5; both images must stop at 1.
  endBar().AddExp(250, 55);
  EXPECT_FLOAT_EQ(preview().fillAmount(), 1);
  StepUntilFilled();
  EXPECT_FLOAT_EQ(fill().fillAmount(), 1);
  EXPECT_FALSE(endBar().busyFillingBar);
}

struct BarColourRow {
  int belt;
  engine::Color own;
  engine::Color next;
};

std::ostream& operator<<(std::ostream& out, const BarColourRow& r) { return out << "belt " << r.belt; }

class ExpBarColourTest : public ExpBarTest, public ::testing::WithParamInterface<BarColourRow> {};

TEST_P(ExpBarColourTest, LogoFillAndPreviewFollowTheBelt) {
  Seed(SaveKeys::kCurrentBelt, GetParam().belt);
  LoadFight();
  ShowWindow();
  EXPECT_EQ(logo().color, GetParam().own);
  EXPECT_EQ(fill().color, GetParam().own);
  EXPECT_EQ(preview().color, GetParam().next);
}

// The preview's colour from belt 10 upwards, where the table has no next belt to show.
constexpr engine::Color kBeyondBlack{0.73f, 0.65f, 0.55f, 1};

// Belts outside the range take the nearest end: 0 looks like belt 1, and 40 like belts 10 and 11.
INSTANTIATE_TEST_SUITE_P(
    Belts, ExpBarColourTest,
    ::testing::Values(
        BarColourRow{1, engine::Color::FromBytes(255, 255, 255), engine::Color::FromBytes(166, 166, 166)},
        BarColourRow{9, engine::Color::FromBytes(255, 0, 40), engine::Color::FromBytes(0, 0, 0)},
        BarColourRow{10, engine::Color::FromBytes(0, 0, 0), kBeyondBlack},
        BarColourRow{11, engine::Color::FromBytes(0, 0, 0), kBeyondBlack},
        BarColourRow{0, engine::Color::FromBytes(255, 255, 255), engine::Color::FromBytes(166, 166, 166)},
        BarColourRow{40, engine::Color::FromBytes(0, 0, 0), kBeyondBlack}));

// Belt 11 has a larger cap, so 600 experience is 600 / 1200, half the bar.
TEST_F(ExpBarTest, BeltElevenFillsAgainstTwelveHundred) {
  Seed(SaveKeys::kCurrentBelt, 11);
  Seed(SaveKeys::kCurrentExperience, 600);
  LoadFight();
  ShowWindow();
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0.5f);
}

// The menu's bar: no hub is told, and its catch-up reads what the menu screens stored.
class MenuExpBarTest : public HudFixture {
 protected:
  void LoadMenu() {
    world.LoadSceneNow(SceneIndex::kMenu, "Menu", [this](engine::Scene& scene) {
      sound = &scene.CreateObject(std::string(MenuSceneName::kSoundManager)).AddComponent<MenuSoundManager>();
      sound->expFillClip = std::string(SoundName::kMenuFillExp);
      engine::Object& canvas = scene.CreateObject("Canvas");
      engine::Object& hubObject = scene.CreateObject(std::string(SceneName::kUIManager));
      hubObject.tag = std::string(ObjectTag::kUIManager);
      // This hub is here so that the test can look at its records and find no ScoreAnimation.
      hubObject.AddComponent<UIManager>();
      engine::Object& barObject = MakeElement(scene, "ExpBar", canvas.transform(), {}, {700, 50});
      // The order matters: the fill is looked up as child 2, so the images must be created as
      // logo, preview, fill.
      for (const char* name : {"Logo", "Preview", "Fill"})
        MakeImage(scene, name, barObject.transform(), {}, {700, 50});
      bar = &barObject.AddComponent<ExpBar>();
    });
  }
  engine::Image& fill() { return *bar->transform().GetChild(2)->gameObject().GetComponent<engine::Image>(); }
  ExpBar* bar = nullptr;
  MenuSoundManager* sound = nullptr;
};

TEST_F(MenuExpBarTest, CatchUpDropsTheFillByWhatIsLeftAndClimbsBack) {
  Seed(SaveKeys::kCurrentExperience, 50);
  Seed(SaveKeys::kExperienceToFill, 30);
  LoadMenu();
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0.5f);
  bar->AddExpInMenu();
  // The key goes within the call, before the climb starts, so the same gain is not shown twice.
  // The fill drops to (50 - 30) / 100 = 0.2 and climbs back to 0.5.
  EXPECT_FALSE(world.prefs().HasKey(SaveKeys::kExperienceToFill));
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0.2f);
  for (int i = 0; i < 600 && fill().fillAmount() < 0.5f; ++i) run.StepFrame();
  EXPECT_FLOAT_EQ(fill().fillAmount(), 0.5f);
  EXPECT_FALSE(bar->busyFillingBar);
  EXPECT_EQ(Count(bar->calls, "PlayFillExpSound"), 13);  // counted from the total 50, not the 30 shown
  // Each recorded click must also have played the clip, so the audio device shows the same 13.
  EXPECT_EQ(Count(world.audio().recording()->PlayedClips(), std::string(SoundName::kMenuFillExp)), 13);
  EXPECT_EQ(
      Count(world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>()->calls, "ScoreAnimation"), 0);
}

TEST_F(MenuExpBarTest, NothingToFillOnlyDeletesTheKey) {
  for (bool present : {false, true}) {
    SCOPED_TRACE(present ? "stored 0" : "absent");
    // Removes the scene of the pass before, while the store stays; the key is absent or 0 only
    // because of the seeding below.
    world.UnloadAllScenes();
    Seed(SaveKeys::kCurrentExperience, 40);
    if (present) Seed(SaveKeys::kExperienceToFill, 0);
    LoadMenu();
    bar->AddExpInMenu();
    run.StepSeconds(3);
    EXPECT_FALSE(world.prefs().HasKey(SaveKeys::kExperienceToFill));
    EXPECT_FLOAT_EQ(fill().fillAmount(), 0.4f);
    EXPECT_EQ(Count(bar->calls, "PlayFillExpSound"), 0);
  }
}

}  // namespace
