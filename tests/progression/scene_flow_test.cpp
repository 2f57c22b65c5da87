/*
 * Steps a headless world through the startup, menu, loading and fight scenes and checks the route
 * taken and what was stored on the way. A menu press writes the exam mode to the prefs and sets a
 * target scene, then the loading scene's manager brings that target up; direct loads leave the
 * loading scene out. The fixture notes the active scene after an open and after a frame, so tests
 * compare whole routes and not just the last scene. Objects fetched from a scene are good until
 * that scene goes, so they are looked up again after a reload.
 */
#include <string>
#include <vector>

#include "common/current_exam.h"
#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "fight/tutorial_manager.h"
#include "progression/loading_screen_manager.h"
#include "progression/menu_script.h"
#include "tests/progression/progression_fixture.h"

namespace {

// The fixture drops consecutive repeats, so this route matches however many frames a scene lasts.
const std::vector<int> kThroughLoading = {SceneIndex::kMenu, SceneIndex::kLoading, SceneIndex::kFight};

struct MenuFlowTest : ProgressionTest {
  menuScript* menu = nullptr;
  // Call this again after an unload, because menu points into the loaded scene. A failed ASSERT_NE
  // returns from this helper and not from the test that called it.
  void OpenMenu() {
    Open(SceneIndex::kMenu);
    Frames(1);
    menu = Get<menuScript>(MenuSceneName::kFrontPageCanvas);
    ASSERT_NE(menu, nullptr);
  }
};

// Brackets the three seconds: 2.95 s is 177 frames, still on the startup scene, and 6 more frames
// make 3.05 s.
TEST_F(ProgressionTest, LaunchShowsTheMenuAfterThreeSeconds) {
  Open(SceneIndex::kStartUp);
  Seconds(2.95);
  EXPECT_EQ(activeScene(), SceneIndex::kStartUp);
  Seconds(0.1);
  EXPECT_EQ(activeScene(), SceneIndex::kMenu);
}

TEST_F(MenuFlowTest, ModeButtonsStoreTheModeAndGoThroughTheLoadingScene) {
  struct Case {
    const char* name;
    void (*button)(menuScript&);
    int mode;
  };
  for (const Case& c : {Case{"endless", [](menuScript& m) { m.PlayEndlessMode(); }, CurrentExam::kEndless},
                        Case{"tutorial", [](menuScript& m) { m.PlayTutorialMode(); }, CurrentExam::kTutorial}}) {
    SCOPED_TRACE(c.name);
    // SetUp runs once per test, not per case, so the loop resets by hand. With visited left as it
    // was, the second route would be appended to the first and the comparison would fail.
    world.UnloadAllScenes();
    prefs().DeleteAll();
    visited.clear();
    OpenMenu();
    c.button(*menu);
    // No frame has run since the press, so the press itself must store both values. The mode is
    // read again after the fight opens to show that the route leaves it alone.
    EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExam, -1), c.mode);
    EXPECT_EQ(prefs().GetInt(SaveKeys::kDoingExam, -1), DoingExamCode::kFight);
    ASSERT_TRUE(RunUntilScene(SceneIndex::kFight));
    EXPECT_EQ(visited, kThroughLoading);
    EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExam, -1), c.mode);
  }
}

TEST_F(MenuFlowTest, DirectLoadsSkipTheLoadingSceneAndKeepTheMode) {
  struct Case {
    const char* name;
    void (*button)(menuScript&);
    int scene;
  };
  // LevelSelect ends on the menu where it began, so for that case the active scene proves little
  // and the target and mode checks matter more.
  for (const Case& c : {Case{"LevelSelect", [](menuScript& m) { m.LevelSelect(); }, SceneIndex::kMenu},
                        Case{"LevelSelect2", [](menuScript& m) { m.LevelSelect2(); }, SceneIndex::kFight},
                        Case{"LevelSelect4", [](menuScript& m) { m.LevelSelect4(); }, SceneIndex::kBoardExam},
                        Case{"PlayGame", [](menuScript& m) { m.PlayGame(); }, SceneIndex::kFight}}) {
    SCOPED_TRACE(c.name);
    world.UnloadAllScenes();
    visited.clear();
    // A mode stored beforehand shows that these buttons don't write one: 6 must still be there at
    // the end.
    prefs().SetInt(SaveKeys::kCurrentExam, 6);
    OpenMenu();
    c.button(*menu);
    Frames(2);
    EXPECT_EQ(activeScene(), c.scene);
    // -1 means that no target was set. The world is shared by the cases, so a target set in an
    // earlier one would show here too.
    EXPECT_EQ(loadingScreenManager::sceneToLoad(world), -1);
    EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExam), 6);
  }
}

// The first press wins. The three later calls each log a refusal, and the tutorial press must be
// refused before it stores its mode, or kEndless would be overwritten.
TEST_F(MenuFlowTest, OneStartPerVisit) {
  OpenMenu();
  menu->PlayEndlessMode();
  menu->PlayTutorialMode();
  menu->LevelSelect4();
  menu->LoadSceneNum(SceneIndex::kFight);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExam), CurrentExam::kEndless);
  EXPECT_EQ(engine::Log::Count("menu already leaving"), 3u);
  ASSERT_TRUE(RunUntilScene(SceneIndex::kFight));
  EXPECT_EQ(visited, kThroughLoading);
}

TEST_F(MenuFlowTest, RefusedLoadsLogAndStay) {
  struct Case {
    const char* name;
    int scene;
    const char* log;
  };
  for (const Case& c : {Case{"outside the build", 7, "Can't load scene num 7 5"},
                        Case{"negative", -1, "Can't load scene num -1 5"},
                        Case{"the loading scene itself", SceneIndex::kLoading, "can't load scene 3"}}) {
    SCOPED_TRACE(c.name);
    // Cleared per case so that the count of 1 below belongs to this load alone.
    engine::Log::Clear();
    world.UnloadAllScenes();
    visited.clear();
    OpenMenu();
    menu->LoadSceneNum(c.scene);
    // A second of frames gives a wrongly accepted load time to appear in visited.
    Seconds(1);
    EXPECT_EQ(visited, std::vector<int>{SceneIndex::kMenu});
    EXPECT_EQ(engine::Log::Count(c.log), 1u);
    EXPECT_FALSE(menu->leaving()) << "a refused load leaves the menu usable";
  }
  // The last case's menu is still open, so this press shows that a refusal doesn't use up the one
  // start per visit.
  menu->PlayEndlessMode();
  EXPECT_TRUE(RunUntilScene(SceneIndex::kFight));
}

TEST_F(MenuFlowTest, UnknownPlayGameSceneLogsAndStays) {
  OpenMenu();
  // PlayGame goes by scene name, so this takes the refusal by name and not the one by number
  // tested above.
  menu->playGameLevel = "Dojo";
  menu->PlayGame();
  Seconds(0.5);
  EXPECT_EQ(activeScene(), SceneIndex::kMenu);
  EXPECT_TRUE(engine::Log::Contains("Can't load scene 'Dojo'"));
  EXPECT_FALSE(menu->leaving());
}

// The time scale and the held pause belong to the world and outlast a scene change, so opening the
// menu has to reset both. Otherwise a menu reached from a paused fight would stay frozen.
TEST_F(MenuFlowTest, TheMenuRestoresTheTimeScale) {
  world.time().SetTimeScale(0);
  OpenMenu();
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
  world.time().HoldPause();  // as the pause screen leaves it when it quits to the menu
  OpenMenu();
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
  EXPECT_FALSE(world.time().pauseHeld());
}

TEST_F(MenuFlowTest, QuitEndsTheRun) {
  OpenMenu();
  menu->Quit();
  EXPECT_TRUE(world.quitRequested());
}

TEST_F(ProgressionTest, ActivationWaitsForTheCompletionPauseAndTheFade) {
  Open(SceneIndex::kMenu);
  Frames(1);
  Get<menuScript>(MenuSceneName::kFrontPageCanvas)->PlayEndlessMode();
  ASSERT_TRUE(RunUntilScene(SceneIndex::kLoading));
  auto* loader = world.FindObjectOfType<loadingScreenManager>();
  ASSERT_NE(loader, nullptr);
  // -1 stands for not reached yet; the first frame with enough progress replaces it, and later
  // frames leave it alone.
  double gateReached = -1;
  // The 10 s limit turns a load that never activates into a failed assertion below instead of an
  // endless loop.
  while (activeScene() == SceneIndex::kLoading && world.time().realtimeSinceStartup < 10) {
    Frames(1);
    // The scene is tested again because the frame just run may have activated the fight. The
    // loader goes with its scene, so lastProgress must be read after that test.
    if (gateReached < 0 && activeScene() == SceneIndex::kLoading && loader->lastProgress >= 0.9f) {
      gateReached = world.time().realtimeSinceStartup;
    }
  }
  ASSERT_EQ(activeScene(), SceneIndex::kFight);
  ASSERT_GE(gateReached, 0);
  const double held = world.time().realtimeSinceStartup - gateReached;
  // The wait must lie between 0.5 s and about 0.567 s, which is four frames more; 1e-6 absorbs
  // rounding in the clock.
  EXPECT_GE(held, 0.5 - 1e-6);
  EXPECT_LT(held, 0.5 + 4 * engine::HeadlessRunner::kFrame);
}

// A new world has no target, so the manager has nothing to load and the route keeps its single
// entry for 120 frames.
TEST_F(ProgressionTest, TheLoadingSceneOpenedWithoutATargetStays) {
  Open(SceneIndex::kLoading);
  Seconds(2);
  EXPECT_EQ(visited, std::vector<int>{SceneIndex::kLoading});
}

// Notes, as the loading scene goes, whether its listener was already off.
struct UnloadProbe : engine::Component {
  // A Ref turns false once its object is destroyed, so a listener that goes before the probe is
  // reported as not off and isn't read after its end.
  engine::Ref<engine::AudioListener> listener;
  // Points at a variable of the test, because the probe is gone by the time the result is checked.
  // OnDestroy writes through it unchecked, so set it before the scene unloads.
  bool* listenerOffAtUnload = nullptr;
  void OnDestroy() override { *listenerOffAtUnload = listener && !listener->enabled(); }
};

TEST(LoadingAdditiveTest, TheListenerIsOffBeforeTheLoadingSceneGoes) {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  bool listenerOff = false;
  auto& scenes = world.sceneManager();
  // The order of these calls gives the scenes their build numbers: Loading is added fourth and
  // becomes number 3, so the order must agree with SceneIndex.
  scenes.AddToBuild("Startup", BuildStartupScene);
  scenes.AddToBuild("Menu", BuildMenuScene);
  // A marker object is enough to prove that the target was loaded, without building the real
  // fight.
  scenes.AddToBuild("Fight", [](engine::Scene& s) { s.CreateObject("FightMarker"); });
  scenes.AddToBuild("Loading", [&listenerOff](engine::Scene& s) {
    BuildLoadingScene(s);
    auto* loader = s.world().FindObjectOfType<loadingScreenManager>();
    // Searching this scene's own objects overrides the world-wide lookup, so the loader changed
    // below is the one just built.
    for (const auto& o : s.objects()) {
      if (auto* m = o->GetComponent<loadingScreenManager>()) loader = m;
    }
    ASSERT_NE(loader, nullptr);
    loader->loadSceneMode = engine::LoadSceneMode::Additive;
    // The probe sits on the listener's own object, so it is destroyed together with the loading
    // scene.
    auto& probe = loader->audioListener->gameObject().AddComponent<UnloadProbe>();
    probe.listener = loader->audioListener;
    probe.listenerOffAtUnload = &listenerOff;
  });
  scenes.AddToBuild("BoardExam", BuildBoardExamScene);
  scenes.LoadNow(SceneIndex::kMenu);
  run.StepFrame();
  world.FindObjectOfType<menuScript>()->PlayEndlessMode();
  for (int i = 0; i < 120 && scenes.IsLoaded(SceneIndex::kLoading) == false; ++i) run.StepFrame();
  ASSERT_TRUE(scenes.IsLoaded(SceneIndex::kLoading));
  // In additive mode the fight is loaded beside the loading scene, so the wait is for the unload
  // and not for a change of active scene. 240 frames allow 4 s.
  for (int i = 0; i < 240 && scenes.IsLoaded(SceneIndex::kLoading); ++i) run.StepFrame();
  EXPECT_FALSE(scenes.IsLoaded(SceneIndex::kLoading));
  EXPECT_TRUE(scenes.IsLoaded(SceneIndex::kFight));
  EXPECT_NE(world.Find("FightMarker"), nullptr);
  EXPECT_TRUE(listenerOff);
}

}  // namespace

namespace {

TEST_F(ProgressionTest, FromLaunchToAnEndlessFightByTheMenuButtons) {
  Open(SceneIndex::kStartUp);
  ASSERT_TRUE(RunUntilScene(SceneIndex::kMenu, 3.1));
  Frames(1);
  Get<engine::Button>("StartButton")->Click();
  // EndlessButton is on the page that START shows, so that page gets 18 frames to appear.
  Seconds(0.3);
  Get<engine::Button>("EndlessButton")->Click();
  ASSERT_TRUE(RunUntilScene(SceneIndex::kFight));
  EXPECT_EQ(visited, (std::vector<int>{SceneIndex::kStartUp, SceneIndex::kMenu, SceneIndex::kLoading,
                                       SceneIndex::kFight}));
  EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExam, -1), CurrentExam::kEndless);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kDoingExam, -1), DoingExamCode::kFight);
  // No step here stores a belt or a name, so the route itself must have written the defaults.
  EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentBelt, -1), SaveDefaults::kCurrentBelt);
  EXPECT_EQ(prefs().GetString(SaveKeys::kCurrentName), SaveDefaults::kCurrentName);
}

TEST_F(ProgressionTest, TheMenuButtonsReachTheirHandlers) {
  struct Case {
    const char* button;
    int mode;
  };
  for (const Case c : {Case{"TutorialButton", CurrentExam::kTutorial}, Case{"EndlessButton", CurrentExam::kEndless}}) {
    SCOPED_TRACE(c.button);
    world.UnloadAllScenes();
    Open(SceneIndex::kMenu);
    world.Find("Startpage2")->SetActive(true);  // what START shows
    // No frame runs between the click and the check, so the handler must act within the click.
    Get<engine::Button>(c.button)->Click();
    EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExam, -1), c.mode);
  }
  world.UnloadAllScenes();
  Open(SceneIndex::kMenu);
  Get<engine::Button>("QuitButton")->Click();
  EXPECT_TRUE(world.quitRequested());
}

}  // namespace

namespace {

// The target is kept per world: it remains after the fight has opened and the menu is back, while
// a second world starts at -1.
TEST_F(MenuFlowTest, TheLoadingTargetOutlivesTheRouteButNotTheWorld) {
  OpenMenu();
  menu->PlayEndlessMode();
  ASSERT_TRUE(RunUntilScene(SceneIndex::kFight));
  world.sceneManager().LoadNow(SceneIndex::kMenu);
  EXPECT_EQ(loadingScreenManager::sceneToLoad(world), SceneIndex::kFight);
  engine::World other{engine::WorldOptions{}.WithCallRecords()};
  EXPECT_EQ(loadingScreenManager::sceneToLoad(other), -1);
}

}  // namespace

namespace {

TEST_F(ProgressionTest, FromLaunchThroughTheTitleToTheTutorialAndItsDirector) {
  Open(SceneIndex::kStartUp);
  ASSERT_TRUE(RunUntilScene(SceneIndex::kMenu, 3.1));
  Frames(1);
  Get<engine::Button>("StartButton")->Click();
  Seconds(0.8);
  Get<engine::Button>("TutorialButton")->Click();
  ASSERT_TRUE(RunUntilScene(SceneIndex::kFight));
  EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExam, -1), CurrentExam::kTutorial);
  // The director finds its flap after the fight scene opens, so it gets two frames before the
  // check.
  Frames(2);
  auto* director = world.FindObjectOfType<TutorialManager>();
  ASSERT_NE(director, nullptr);
  EXPECT_TRUE(director->tutorialAnim) << "the director found its flap";
}

}  // namespace
