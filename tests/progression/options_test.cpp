// The options page in the real menu scene: switches, the fading status text, credits and links.
#include <string>
#include <vector>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/platform/services.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "presentation/music_random.h"
#include "progression/home_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/options_manager.h"
#include "tests/progression/progression_fixture.h"

namespace {

struct OptionsTest : ProgressionTest {
  OptionsManager* options = nullptr;
  // Reaches the page through the real buttons: 0.3 s lets the doors swap to the main screen, and
  // the frame after the second click lets the options page start.
  void OpenOptions() {
    Open(SceneIndex::kMenu);
    Get<engine::Button>("StartButton")->Click();
    Seconds(0.3);
    Get<engine::Button>("OptionsButton")->Click();
    Frames(1);
    options = Get<OptionsManager>("OptionsPage");
    ASSERT_NE(options, nullptr);
  }
  void Click(std::string_view button) { Get<engine::Button>(button)->Click(); }
  std::string Status() { return Get<engine::Text>("StatusText")->text; }
  long Links(const std::string& address) {
    long n = 0;
    // The whole journal line must match. The addition binds first, then the comparison, then the
    // conditional, so each matching entry adds one.
    for (const auto& e : world.services().journal().entries()) n += e.text == "Application: OpenURL " + address ? 1 : 0;
    return n;
  }
};

TEST_F(OptionsTest, TheSwitchesStoreAtOnceAndSayWhatTheyDid) {
  OpenOptions();
  // Opening the page has already written the defaults; the fallback of -1 would show up if one of
  // them were absent.
  EXPECT_EQ(prefs().GetInt(SaveKeys::kTutorial, -1), 0);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kScanLines, -1), 0);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kSoundOn, -1), 1);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kMusicOn, -1), 1);
  auto& sound = *Get<MenuSoundManager>(MenuSceneName::kSoundManager);
  auto& music = *Get<MusicRandom>(MenuSceneName::kMusic);
  struct Row {
    const char* button;
    const char* status;
    std::string_view key;
    int stored;
  };
  // The clicks run in order on one page, so the second sound click undoes the first. The tutorial
  // switch keeps its state in the current exam, 0 for off and 91 for on, and the language button
  // leaves that 91 alone.
  const Row rows[] = {
      {"SoundButton", "Sound Off", SaveKeys::kSoundOn, 0},         {"SoundButton", "Sound On", SaveKeys::kSoundOn, 1},
      {"MusicButton", "Music Off", SaveKeys::kMusicOn, 0},         {"ScanLinesButton", "ScanLines On", SaveKeys::kScanLines, 1},
      {"TutorialSwitch", "Tutorial Off", SaveKeys::kCurrentExam, 0}, {"TutorialSwitch", "Tutorial On", SaveKeys::kCurrentExam, 91},
      {"LanguageButton", "English", SaveKeys::kCurrentExam, 91},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.button) + " " + r.status);
    Click(r.button);
    EXPECT_EQ(Status(), r.status);
    EXPECT_EQ(prefs().GetInt(r.key, -1), r.stored);
  }
  // The first entry comes from START on the way in. The exact lists also show that the other
  // switches don't reach the sound or the music.
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"PlayDoorSound", "ToggleSoundFX(0)", "ToggleSoundFX(1)"}));
  EXPECT_EQ(music.calls, (std::vector<std::string>{"ToggleMusic(0)"}));
}

// Anything but 0 and 1 is turned into 1 by a click. Plain arithmetic such as 1 - value would store
// -6 for the 7 and 4 for the -3.
TEST_F(OptionsTest, AStoredSwitchOutsideZeroAndOneTurnsOn) {
  prefs().SetInt(SaveKeys::kScanLines, 7);
  prefs().SetInt(SaveKeys::kSoundOn, -3);
  OpenOptions();
  Click("ScanLinesButton");
  Click("SoundButton");
  EXPECT_EQ(prefs().GetInt(SaveKeys::kScanLines), 1);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kSoundOn), 1);
}

TEST_F(OptionsTest, TheStatusTextIsGoneFiveSecondsAfterAChange) {
  OpenOptions();
  // The fade is measured from the alpha the text has now: it loses 0.5 in 2.5 s and 1 in 5 s.
  const float alpha = Get<engine::Text>("StatusText")->color.a;
  Click("LanguageButton");
  Seconds(2.5);
  EXPECT_NEAR(Get<engine::Text>("StatusText")->color.a, alpha - 0.5f, 0.02);
  Seconds(2.55);
  EXPECT_NEAR(Get<engine::Text>("StatusText")->color.a, alpha - 1, 0.01);
}

TEST_F(OptionsTest, TheCreditsOpenAtOnceRollAndCloseBackToTheStart) {
  OpenOptions();
  auto& backdrop = *Get<engine::Image>("CreditsBlackScreen");
  auto& closing = engine::RectTransform::Of(*world.Find("EndCreditsText"));
  Click("CreditsButton");
  EXPECT_EQ(backdrop.fillAmount(), 1);
  EXPECT_EQ(Status(), "Credits");
  EXPECT_FALSE(world.Find("SoundButton")->activeSelf());
  EXPECT_TRUE(world.Find("EndCreditButtons")->activeSelf());
  // The text climbs 8 px a second, which makes 16 px in 2 s from its start at -88.
  Seconds(2);
  EXPECT_NEAR(closing.anchoredPosition.y, -88 + 16, 0.5);
  Click("CreditsBack");
  // Half a second after closing, the backdrop is empty and the buttons are back, but the text
  // still stands where it stopped. The return to -88 comes later, within the second that follows.
  Seconds(0.5);
  const float stopped = closing.anchoredPosition.y;
  EXPECT_EQ(backdrop.fillAmount(), 0);
  EXPECT_TRUE(world.Find("SoundButton")->activeSelf());
  Seconds(1);
  EXPECT_EQ(closing.anchoredPosition.y, -88);
  EXPECT_GT(stopped, -88) << "the roll stopped where it was until the reset";
  EXPECT_EQ(Get<engine::ScrollRect>("CreditsScroll")->verticalNormalizedPosition(), 1);
}

// A paused clock gives a frame time of 0; the fills must still end.
TEST_F(OptionsTest, AZeroFrameTimeStillOpensTheCreditsAndFadesTheText) {
  OpenOptions();
  world.time().SetTimeScale(0);
  Frames(1);
  Click("CreditsButton");
  // Checked right after the click with no frame between, so the backdrop has to be full within the
  // click itself.
  EXPECT_EQ(Get<engine::Image>("CreditsBlackScreen")->fillAmount(), 1);
  Click("StatusText");
  EXPECT_FLOAT_EQ(options->FadeoutTime, 1.2f);
  EXPECT_TRUE(options->fadeTextBool);
}

TEST_F(OptionsTest, EachLinkOpensItsAddressOnce) {
  OpenOptions();
  // Opens the credits first, because that is where the link buttons are shown.
  Click("CreditsButton");
  Click("FacebookButton");
  Click("TwitterButton");
  Click("WebsiteButton");
  EXPECT_EQ(Links("https://www.facebook.com/"), 1);
  EXPECT_EQ(Links("https://twitter.com/"), 1);
  EXPECT_EQ(Links("https://example.com/"), 1);
}

}  // namespace
