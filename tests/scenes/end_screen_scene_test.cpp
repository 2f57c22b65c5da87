// The fight and menu scenes' end-screen, pause, ad and sound objects as the builders make them,
// and whole scenarios through them: a lost endless fight, a revive, an exam passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/hud_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/local_ad_service.h"
#include "engine/platform/random.h"
#include "engine/platform/scene_manager.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_raycaster.h"
#include "fight/pause_menu.h"
#include "fight/score.h"
#include "fight/ui_manager.h"
#include "fight/tutorial_state.h"
#include "fighter/player.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/advertisement_in_game.h"
#include "presentation/audio_manager.h"
#include "presentation/leaderboard.h"
#include "presentation/music_random.h"
#include "progression/menu_sound_manager.h"
#include "progression/player_stats.h"
#include "scenes/scene_list.h"

namespace {

// Loads the real fight and menu scenes into a headless world and checks the objects they contain,
// where their buttons lie and what finished fights write to the prefs. Fight tests seed prefs,
// call `LoadFight`, then drive the hub directly instead of fighting: they set scores by hand,
// queue an end screen and step simulated time until its effects are due. The layout tests turn
// button rectangles into points and ask the physics world or the UI raycaster what lies there. The
// menu test stands outside the fixture and builds its own world.
struct FightSceneFixture : ::testing::Test {
  // `run` is built from `world`, so `world` must stay declared first; it is then also destroyed
  // last.
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  void SetUp() override {
    // The log is shared by the whole process, so entries of earlier tests would otherwise remain.
    engine::Log::Clear();
    engine::ServicesConfig config;
    config.ads = engine::AdMode::Manual;
    // The services are configured before any scene loads, so the scene's objects start with manual
    // ads already in force.
    world.services().Configure(config);
    RegisterGameScenes(world.sceneManager());
  }
  void LoadFight(int exam = 0) {
    // Written before the load so that the new scene finds it; 0 is the endless fight. Other prefs
    // a test needs at the start must likewise be set before this call.
    world.prefs().SetInt(SaveKeys::kCurrentExam, exam);
    world.sceneManager().LoadNow(SceneIndex::kFight);
    run.StepSeconds(5);  // the intro, the banner, the controls on
  }
  // The result of `Find` is dereferenced unchecked, so use this only for objects that must exist.
  // Tests of mere presence call `world.Find` and compare with null.
  engine::Object& named(std::string_view name) { return *world.Find(name); }
  UIManager& hub() { return *world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>(); }
  Player& player() { return *world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>(); }
  Score& score() { return *named(SceneName::kScore).GetComponent<Score>(); }
  AdvertisementInGame& panel() { return *named(HudName::kWatchAdPanel).GetComponent<AdvertisementInGame>(); }
  // The default of -1 keeps a key that was never written apart from a stored 0.
  int Stored(std::string_view key) { return world.prefs().GetInt(key, -1); }
  void Lose(int offer) {
    // Leftover scripted values are dropped first, so `offer` is the next one drawn once the end
    // screen is queued.
    world.random().ClearScript();
    world.random().ScriptInts({offer});
    hub().QueEndScreen();
  }
};

TEST_F(FightSceneFixture, TheHubsChildrenAndTheFixedNamesAreInPlace) {
  LoadFight();
  const char* children[] = {"Underlay", "HudPanel", "Warning0a", "Warning1a", "Warning2a", "Warning0b",
                            "Warning1b", "Warning2b", "ScoreWindow", "WatchAdPanel", "PauseCanvas"};
  engine::Transform& hubTransform = hub().transform();
  // More than eleven children are allowed, but the first eleven must exist before they are indexed
  // below and must keep this order.
  ASSERT_GE(hubTransform.childCount(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(hubTransform.GetChild(i)->gameObject().name, children[i]) << i;
  EXPECT_EQ(world.FindWithTag(HudTag::kScoreWindow), &named(HudName::kScoreWindow));
  for (const char* name : {"AdsManager", "StarsHolder", "ScoreTextAnim", "CollectedScrollsAnim", "NewBestText",
                           "BeltToAchieve", "CelebrationOverlayBelts", "AudioManager", "Music", "HighScoreTable",
                           "EndScreenButtons", "PauseButton", "BellRing", "countdownTxt", "RewardText"})
    EXPECT_NE(world.Find(name), nullptr) << name;
  EXPECT_EQ(named(HudName::kHighScoreTable).GetComponent<Leaderboard>()->highScores.size(), 8u);
  EXPECT_NE(named("Main Camera").GetComponent<engine::AudioListener>(), nullptr);
  EXPECT_GT(world.audio().masterVolume(), 0);
  const auto& music = *named(SceneName::kMusic).GetComponent<MusicRandom>();
  EXPECT_EQ(music.soundtrack, (std::vector<std::string>{"track1", "track2"}));
  // The pause canvas starts switched off, yet the lookup by name must still find it.
  EXPECT_FALSE(named(HudName::kPauseCanvas).activeSelf());
  EXPECT_FALSE(panel().transform().GetChild(0)->gameObject().activeSelf());
}

// A press on a button reaches the touch zones too: it must never land on an enabled one.
TEST_F(FightSceneFixture, NoButtonOfTheEndOrPauseScreenLiesOnATouchZone) {
  LoadFight();
  engine::Camera* camera = engine::Camera::main(world);
  ASSERT_NE(camera, nullptr);
  engine::Transform& cameraTransform = camera->transform();
  // The zones hang under the camera, through their touch components' objects.
  auto isZone = [&](engine::BoxCollider2D* box) {
    // The walk starts at the parent, so a collider on the camera object itself does not count as a
    // zone.
    for (engine::Transform* t = box->transform().parent(); t != nullptr; t = t->parent())
      if (t == &cameraTransform) return true;
    return false;
  };
  auto onZone = [&](engine::Vec2 screen) {
    // The z of 10 is the distance in front of the camera; only x and y of the result go into the
    // 2D query.
    const engine::Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 10});
    // All colliders at the point are examined, because a fighter's own collider may overlap a zone
    // there.
    for (engine::BoxCollider2D* box : world.physics().OverlapPointAll({w.x, w.y}))
      if (isZone(box)) return true;
    return false;
  };
  // Proves that the probe can find a zone at all; if it always answered false, the checks below
  // would pass without testing anything.
  ASSERT_TRUE(onZone({800, 960}));  // the punch zones do answer mid-screen
  int checked = 0;
  // `true` includes inactive objects, which is needed because the pause canvas is switched off at
  // this moment.
  for (engine::Button* button : hub().gameObject().GetComponentsInChildren<engine::Button>(true)) {
    const std::string& name = button->gameObject().name;
    // Mid-fight buttons: a finger on them is theirs, whatever zone lies under them.
    if (name == HudName::kGuardBreakButton || name == HudName::kDemonButton || name == "YinYang") continue;
    const engine::Rect r = engine::RectTransform::Of(button->gameObject()).WorldRect();
    // Two opposite corners, moved in by one unit, and the centre. A button from x = 100 with width
    // 50 is probed at 101, 149 and 125.
    for (engine::Vec2 p : {engine::Vec2{r.x + 1, r.y + 1}, engine::Vec2{r.xMax() - 1, r.yMax() - 1},
                           engine::Vec2{r.x + r.width / 2, r.y + r.height / 2}})
      EXPECT_FALSE(onZone(p)) << name << " at " << p.x << "," << p.y;
    ++checked;
  }
  // Keeps the test from passing when the search finds few or no buttons.
  EXPECT_GE(checked, 9);
}

// The fighter's own HUD buttons lie on a canvas of their own; the pause canvas and the end
// window must still take their presses.
TEST_F(FightSceneFixture, ThePauseCanvasAndTheEndWindowCoverTheFightersButtons) {
  LoadFight();
  engine::Object& fighterCanvas = named("FighterCanvas");
  // The root object under which the topmost graphic at `at` lies.
  auto rootAt = [&](engine::Vec2 at) -> engine::Object* {
    engine::Graphic* g = engine::UiRaycaster::Raycast(world, at);
    if (g == nullptr) return nullptr;
    engine::Transform* t = &g->transform();
    while (t->parent() != nullptr && &t->gameObject() != &fighterCanvas) {
      // These two lie below the hub, so the climb has to stop at them; going on to the top would
      // return the hub's root and hide which window took the press.
      if (t->gameObject().name == HudName::kPauseCanvas || t->gameObject().name == HudName::kScoreWindow) break;
      t = t->parent();
    }
    return &t->gameObject();
  };
  std::vector<engine::Vec2> points;
  for (engine::Graphic* g : fighterCanvas.GetComponent<engine::Canvas>()->GraphicsInOrder()) {
    const engine::Rect r = engine::RectTransform::Of(g->gameObject()).WorldRect();
    const engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    // Only centres where the fighter's canvas is on top before pausing are kept. Graphics that are
    // covered, or that the raycast passes over, would prove nothing later.
    if (rootAt(at) == &fighterCanvas) points.push_back(at);
  }
  ASSERT_FALSE(points.empty());
  hub().GetComponent<PauseMenu>()->PauseButtonPress();
  run.StepSeconds(0.3);
  for (engine::Vec2 at : points) EXPECT_EQ(rootAt(at), &named(HudName::kPauseCanvas));
  // The pause is undone first, so that the end window and not the pause canvas is what covers the
  // points next.
  hub().GetComponent<PauseMenu>()->ResumeMethod2();
  hub().QueEndScreen();
  run.StepFrame();
  for (engine::Vec2 at : points) {
    // Weaker than the pause check: any other object on top will do, and so will no graphic at all.
    EXPECT_NE(rootAt(at), &fighterCanvas);
  }
  // Beside it, the PAUSE button leaves the last power-up button its presses.
  const engine::Rect last = engine::RectTransform::Of(named(SceneName::kPowerUp5Btn)).WorldRect();
  const engine::Rect pause = engine::RectTransform::Of(named(HudName::kPauseButton)).WorldRect();
  // The two may touch but not overlap: the power-up button's right edge must not pass the PAUSE
  // button's left edge.
  EXPECT_LE(last.xMax(), pause.x);
}

// (a) An endless fight lost, the countdown left to run out.
TEST_F(FightSceneFixture, ALostEndlessFightIsAwardedAndStored) {
  world.prefs().SetInt(SaveKeys::kKicksPracticed, 5);
  LoadFight();
  // No blows are exchanged, so the score is set by hand both in `Score` and in the hub's own copy.
  score().score = 25;
  hub().currentScore = 25;
  named(SceneName::kPlayerStats).GetComponent<PlayerStats>()->moneyEarnedThisMatch = 12;
  Lose(1);
  run.StepSeconds(6);
  EXPECT_EQ(Stored(SaveKeys::kCurrentExperience), 9);
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 12);
  EXPECT_EQ(Stored(SaveKeys::highScoreValues(0)), 25);
  EXPECT_EQ(world.prefs().GetString(SaveKeys::highScoreNameValues(0), ""), "NAME");
  // The five kicks stored beforehand must survive the end of a fight in which none were added.
  EXPECT_EQ(Stored(SaveKeys::kKicksPracticed), 5);
  // Only the presence of these keys is checked, so a stored 0 passes as well.
  for (auto key : {SaveKeys::kAssistAmount, SaveKeys::kFlaskAmount, SaveKeys::kShieldAmount,
                   SaveKeys::kExamTickets, SaveKeys::kBlueCoins, SaveKeys::kWallsBroken, SaveKeys::kDemonLanded})
    EXPECT_TRUE(world.prefs().HasKey(key)) << key;
  EXPECT_TRUE(named(HudName::kEndScreenButtons).activeSelf());
}

// (d) Exam 1 passed by knock-out without a knock-down, on the opponent's timeline.
TEST_F(FightSceneFixture, ExamOnePassedWithoutAKnockDownGivesThreeStars) {
  world.prefs().SetInt(SaveKeys::kCurrentBelt, 1);
  LoadFight(1);
  // The bag waits in its do-nothing tutorial step: its blows would cost the fighter a life.
  auto* enemy = world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
  // `currentState` is a plain pointer to a state that the enemy itself owns, so nothing is handed
  // over here.
  enemy->currentState = enemy->tutorialState.get();
  // Sounds from the intro are dropped, so the count below covers what plays from here on.
  world.audio().recording()->Clear();
  run.StepSeconds(1.4);
  // The test makes the hub calls itself, in this order: the belt to be won, then the celebration,
  // then the final values. The belt named here, 2, is the one expected in the prefs afterwards, up
  // from 1.
  hub().SetAchievableBeltColor(2);
  run.StepSeconds(4.4);
  hub().QueueCelebrationScreen();
  hub().UpdateFinalValues();
  run.StepSeconds(3.2);
  EXPECT_EQ(Stored(SaveKeys::kCurrentBelt), 2);
  EXPECT_EQ(Stored(SaveKeys::kWhiteStars), 3);
  int chimes = 0;
  for (const auto& clip : world.audio().recording()->PlayedClips()) chimes += clip == "completedExam" ? 1 : 0;
  // An exact count, equal to the three stars stored: a missing or repeated chime fails.
  EXPECT_EQ(chimes, 3);
  EXPECT_TRUE(named("ContinueButton").activeSelf());
}

TEST(MenuSceneTest, TheMenuHasItsSoundsMusicAndListener) {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kMenu);
  // One frame is stepped after the load so that start-up work in the scene's components can run
  // before they are read.
  run.StepFrame();
  auto* sound = world.Find("SoundManager")->GetComponent<MenuSoundManager>();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->doorClip, "door");
  EXPECT_EQ(sound->cashRegisterClip, "cashRegister");
  EXPECT_GT(world.audio().masterVolume(), 0);
  EXPECT_NE(world.Find("Music"), nullptr);
  for (const char* name : {"AdsManagerMenu", "PolicyMenu", "ScoreManager", "WatchAdCoinButton", "WatchAdTicketButton"})
    EXPECT_NE(world.Find(name), nullptr) << name;
}

}  // namespace
