/*
 * Plays scene changes through to the end and reads what the player sees on the way. The first
 * fixture enters the loading scene from the menu's endless mode and samples icons, bar, text and
 * overlay frame by frame until the fight starts. The second builds a small menu scene by hand
 * around a LoadingScene component, which shows a panel and fills a slider while its target loads.
 * The last two tests follow plain buttons, one of them in a second world set up as a developer
 * build. Scene changes take effect on a later frame, so the tests step frames before they ask
 * which scene is active.
 */
#include <string>
#include <vector>

#include "common/menu_scene_names.h"
#include "common/scene_index.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/loading_scene.h"
#include "progression/loading_screen_manager.h"
#include "engine/time/time.h"
#include "progression/menu_script.h"
#include "tests/progression/progression_fixture.h"

namespace {

// One look at the loading screen, compared as a whole. The defaulted comparison matches fill
// exactly, so it suits the end values 0 and 1; the steps between are checked with a tolerance
// instead.
struct Visuals {
  bool icon, doneIcon;
  float fill;
  std::string text;
  bool operator==(const Visuals&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Visuals; without it a failed comparison would print raw bytes.
void PrintTo(const Visuals& v, std::ostream* os) {
  *os << "{icon " << v.icon << ", done " << v.doneIcon << ", fill " << v.fill << ", \"" << v.text << "\"}";
}

struct LoadingScreenTest : ProgressionTest {
  loadingScreenManager* loader = nullptr;

  // Goes in through the menu as a player would. The frame after PlayEndlessMode carries out the
  // scene change, and only then is there a loader to find.
  void EnterLoading() {
    Open(SceneIndex::kMenu);
    Frames(1);
    Get<menuScript>(MenuSceneName::kFrontPageCanvas)->PlayEndlessMode();
    Frames(1);
    ASSERT_EQ(activeScene(), SceneIndex::kLoading);
    loader = world.FindObjectOfType<loadingScreenManager>();
    ASSERT_NE(loader, nullptr);
  }
  Visuals Now() const {
    return {loader->loadingIcon->enabled(), loader->loadingDoneIcon->enabled(), loader->progressBar->fillAmount(),
            loader->loadingText->text};
  }
  float OverlayAlpha() const { return loader->fadeOverlay->color.a; }
};

TEST_F(LoadingScreenTest, VisualsFollowTheLoad) {
  EnterLoading();
  EXPECT_EQ(Now(), (Visuals{true, false, 0, "LOADING..."}));
  EXPECT_TRUE(loader->fadeOverlay->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(OverlayAlpha(), 1);

  std::vector<float> fills;
  while (!loader->loadingDoneIcon->enabled() && fills.size() < 30) {
    Frames(1);
    // Keeps a value only when the bar has moved, so frames that show the same fill count once.
    if (fills.empty() || fills.back() != loader->progressBar->fillAmount()) fills.push_back(loader->progressBar->fillAmount());
  }
  ASSERT_GE(fills.size(), 3u);
  // Counted from the end, because the first entry may or may not be the bar's starting 0. The last
  // three values are 0.3, 0.6 and the full bar.
  EXPECT_NEAR(fills[fills.size() - 3], 0.3f, 1e-5);
  EXPECT_NEAR(fills[fills.size() - 2], 0.6f, 1e-5);
  EXPECT_EQ(Now(), (Visuals{false, true, 1, "LOADING DONE"}));
  EXPECT_LT(OverlayAlpha(), 1) << "fading in while the load runs";

  // The fade-in began with the load, so the load's own frames and these 0.2 s together cover its
  // 0.25 s.
  Seconds(0.2);
  EXPECT_FLOAT_EQ(OverlayAlpha(), 0) << "faded in over 0.25 s of real time";
  EXPECT_EQ(activeScene(), SceneIndex::kLoading);
  // Now 0.35 s after the load was done: the pause took 0.25 s, which leaves the fade-out about 0.1
  // s old and the overlay partly opaque.
  Seconds(0.15);
  EXPECT_GT(OverlayAlpha(), 0) << "fading out after the 0.25 s completion pause";
  EXPECT_LT(OverlayAlpha(), 1);
  ASSERT_TRUE(RunUntilScene(SceneIndex::kFight, 1));
}

// Tells the two clocks apart: with scaled time stopped the overlay still fades in and the load
// still completes, but the step to the fight waits until the scale is back at 1.
TEST_F(LoadingScreenTest, TheFadeRunsOnRealTime) {
  EnterLoading();
  world.time().SetTimeScale(0);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
  EXPECT_EQ(Now(), (Visuals{false, true, 1, "LOADING DONE"}));
  Seconds(1);
  EXPECT_EQ(activeScene(), SceneIndex::kLoading) << "the completion pause waits on scaled time";
  world.time().SetTimeScale(1);
  EXPECT_TRUE(RunUntilScene(SceneIndex::kFight, 1));
}

// A scene-bound loader as a button would use it.
struct LoadingSceneTest : ProgressionTest {
  LoadingScene* loader = nullptr;
  engine::Object* panel = nullptr;
  // Builds the smallest scene the loader needs: a hidden panel, an empty slider inside it, and the
  // loader with its references and index set by hand.
  void OpenWith(int sI) {
    world.LoadSceneNow(SceneIndex::kMenu, "Menu", [&](engine::Scene& s) {
      panel = &s.CreateObject("LoadingPanel");
      auto& slider = s.CreateObject("Slider", &panel->transform()).AddComponent<engine::Image>();
      slider.SetFillAmount(0);
      panel->SetActive(false);
      loader = &s.CreateObject("Loader").AddComponent<LoadingScene>();
      loader->loadingScreen = panel;
      loader->slider = slider;
      loader->sI = sI;
    });
  }
};

TEST_F(LoadingSceneTest, LoadsItsOwnIndexBehindTheSlider) {
  OpenWith(SceneIndex::kBoardExam);
  // A Ref tests false once its object is gone, which the loop relies on: on the frame that
  // replaces the menu no fill is read from the destroyed slider.
  engine::Ref<engine::Image> slider = loader->slider;
  // The argument differs from sI on purpose: the board exam must open, not the fight, which shows
  // that the loader goes by its own field.
  loader->LoadLevel(SceneIndex::kFight);
  EXPECT_TRUE(panel->activeSelf());
  std::vector<float> fills;
  while (activeScene() == SceneIndex::kMenu && fills.size() < 10) {
    Frames(1);
    if (slider) fills.push_back(slider->fillAmount());
  }
  EXPECT_EQ(activeScene(), SceneIndex::kBoardExam);
  // The slider shows progress / 0.9 on each frame until the scene replaces it.
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_NEAR(fills[0], 0, 1e-5);
  EXPECT_NEAR(fills[1], 0.3f / 0.9f, 1e-5);
  EXPECT_NEAR(fills[2], 0.6f / 0.9f, 1e-5);
}

// An index without a scene is turned down before the panel is shown, so the player is not left
// behind a loading screen that has nothing to load.
TEST_F(LoadingSceneTest, ABadIndexLogsAndLoadsNothing) {
  OpenWith(9);
  loader->LoadLevel(SceneIndex::kFight);
  Seconds(0.5);
  EXPECT_EQ(activeScene(), SceneIndex::kMenu);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(engine::Log::Contains("LoadingScene: no scene 9"));
}

TEST_F(ProgressionTest, TheBoardExamPlaceholderLeadsBackToTheMenu) {
  Open(SceneIndex::kBoardExam);
  Get<engine::Button>("BackButton")->Click();
  Frames(1);
  EXPECT_EQ(activeScene(), SceneIndex::kMenu);
}

TEST_F(ProgressionTest, DeveloperButtonsOnlyInDeveloperBuilds) {
  Open(SceneIndex::kMenu);
  EXPECT_EQ(world.Find("LevelSelect2Button"), nullptr);
  // The developer flag is passed to a world's constructor, so the fixture's world can't be
  // switched over. This second world needs its own scene registration and its own runner.
  engine::WorldOptions options;
  options.recordCalls = true;
  options.developerBuild = true;
  engine::World dev{options};
  RegisterGameScenes(dev.sceneManager());
  dev.sceneManager().LoadNow(SceneIndex::kMenu);
  for (const char* name : {"LevelSelectButton", "LevelSelect2Button", "LevelSelect4Button", "PlayGameButton"}) {
    EXPECT_NE(dev.Find(name), nullptr) << name;
  }
  engine::HeadlessRunner devRun{dev};
  devRun.StepFrame();
  dev.Find("Startpage2")->SetActive(true);  // the row is on the front page, behind START
  dev.Find("LevelSelect4Button")->GetComponent<engine::Button>()->Click();
  devRun.StepFrame();
  EXPECT_EQ(dev.sceneManager().activeSceneIndex(), SceneIndex::kBoardExam);
}

}  // namespace
