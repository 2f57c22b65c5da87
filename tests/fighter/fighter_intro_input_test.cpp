// The headless scenario "fighter_intro_input": the fight scene with seed 1, the developer build's
// intro driver, the fireball skill and a full EX bar; an intro skip, then gestures on the zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/input/scripted_touches.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "fight/tutorial_manager.h"
#include "fight/tutorial_state.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/attack_state2.h"
#include "opponent/state_pattern_enemy.h"
#include "fighter/player_skills.h"
#include "fighter/touch_examples.h"
#include "presentation/move_cam.h"
#include "scenes/scene_list.h"
#include "tests/fighter/touch_fixture.h"

namespace {

namespace sp = screen_point;
constexpr double kFrame = engine::HeadlessRunner::kFrame;

class FighterIntroInput {
 public:
  explicit FighterIntroInput(int mode, std::vector<std::pair<std::string, int>> prefs = {}) : world(Options()) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    world.prefs().SetInt("CurrentExam", mode);
    world.prefs().SetInt("FireballUnlocked", 1);
    for (const auto& [key, value] : prefs) world.prefs().SetInt(key, value);
    world.LoadSceneNow(SceneIndex::kFight, "fight", [](engine::Scene& scene) {
      BuildFightScene(scene);
      // Until the HUD part brings the hub, a recording one takes the fighter's calls.
      if (scene.FindWithTag(ObjectTag::kUIManager) == nullptr) {
        engine::Object& hub = scene.CreateObject(std::string(SceneName::kUIManager));
        hub.tag = std::string(ObjectTag::kUIManager);
        hub.AddComponent<UIManager>();
      }
    });
    player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
    hub = world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
    zones = world.Find(SceneName::kTouchExamples)->GetComponent<touchExamples>();
    enemy = world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
    player->exMeter = 100;
  }

  // Steps to `seconds` of scene time, noting when each watched call first shows.
  void RunTo(double seconds) {
    while (world.time().time + kFrame / 2 < seconds) Step();
  }
  void Step() {
    runner.StepFrame();
    // The intro hands over to the attacking state in the frame the controls come on; a parked
    // bag goes to its do-nothing state before that state's first step.
    if (parkBag && enemy != nullptr && player->controlsBool && enemy->currentState == enemy->attackState2.get()) {
      enemy->currentState = enemy->tutorialState.get();
      parkBag = false;
    }
    Note("ReadyFight", hub->calls);
    Note("TurnMovementColliderON", hub->calls);
    Note("SkipReset", player->calls);
    Note("TurnOn(1)", player->calls);
  }
  double FirstSeen(const std::string& call) const {
    const auto it = firstSeen.find(call);
    return it == firstSeen.end() ? -1 : it->second;
  }
  void MovementZoneOn() {
    // The hub's switch may still be a recording stand-in; the zone is what the scenario needs.
    if (!zones->movementCollider->enabled()) zones->movementCollider->SetEnabled(true);
  }

  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner runner{world};
  Player* player = nullptr;
  UIManager* hub = nullptr;
  touchExamples* zones = nullptr;
  StatePatternEnemy* enemy = nullptr;
  // Keeps the bag from attacking once the fight starts, for scenarios about the fighter's input.
  bool parkBag = false;
  std::map<std::string, double> firstSeen;

 private:
  static engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.recordCalls = true;
    options.seed = 1;
    options.developerBuild = true;
    return options;
  }
  void Note(const std::string& call, const std::vector<std::string>& calls) {
    if (firstSeen.count(call) == 0 && std::find(calls.begin(), calls.end(), call) != calls.end()) {
      firstSeen[call] = world.time().time;
    }
  }
};

bool InAnIntro(const Player& p) {
  return p.BodyInState("intro1") || p.BodyInState("intro2") || p.BodyInState("intro3");
}

std::size_t LogIndex(const std::string& line) {
  const auto& lines = engine::Log::Lines();
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (lines[i].text == line) return i;
  }
  return lines.size();
}

constexpr double kNear = 0.05;  // seconds: one or two frames either way

TEST(FighterIntroInputTest, AnEarlySkipEndsTheOpponentsIntroOnly) {
  FighterIntroInput s(0);
  s.RunTo(0.2);
  engine::TapAt(s.runner, sp::kNoZone);
  EXPECT_TRUE(s.player->skipIntro);
  s.RunTo(0.5);
  EXPECT_TRUE(InAnIntro(*s.player));
  s.RunTo(2.5);
  EXPECT_NEAR(s.FirstSeen("ReadyFight"), 0.3, kNear);
  EXPECT_NEAR(s.FirstSeen("SkipReset"), 0.3, kNear);
  EXPECT_NEAR(s.FirstSeen("TurnOn(1)"), 2.0, kNear);
  EXPECT_NEAR(s.FirstSeen("TurnMovementColliderON"), 2.0, kNear);
  EXPECT_TRUE(s.player->controlsBool);
  EXPECT_FALSE(s.player->introCollider->activeSelf());
}

TEST(FighterIntroInputTest, ASkipAfterTheDelayCutsTheIntroThenGesturesReachTheFighter) {
  FighterIntroInput s(0);
  s.parkBag = true;
  s.RunTo(0.5);
  engine::TapAt(s.runner, sp::kNoZone);
  s.Step();
  EXPECT_TRUE(s.player->BodyInState("Pidle"));
  s.RunTo(2.6);
  EXPECT_NEAR(s.FirstSeen("ReadyFight"), 0.6, kNear);
  EXPECT_NEAR(s.FirstSeen("TurnOn(1)"), 2.3, kNear);
  s.MovementZoneOn();

  engine::Log::Clear();
  engine::ScriptedTouches gestures(s.world);
  gestures.Swipe({250, 1000}, {250, 600}).Then().Swipe({100, 700}, {450, 700}).Then().Tap(sp::kPunch);
  gestures.Run(s.runner);
  const std::size_t duck = LogIndex("Player.Duck");
  const std::size_t fireball = LogIndex("Player.BullehPa");
  ASSERT_LT(duck, engine::Log::Lines().size());
  ASSERT_LT(fireball, engine::Log::Lines().size());
  EXPECT_LT(duck, fireball);

  s.RunTo(4);
  engine::ScriptedTouches hold(s.world);
  const int oneSecond = 60;
  // Shorter than a full charge, which would lock charging and drop the hold.
  const int hold_frames = oneSecond * 3 / 2;
  hold.Hold(sp::kLowHeavy, hold_frames).At(oneSecond).Tap(sp::kParryLeft, 1);
  for (int frame = 0; frame < hold_frames; ++frame) {
    hold.Step(s.runner);
    ASSERT_TRUE(s.player->chargingHeavy) << "frame " << frame;
  }
  hold.Run(s.runner);
  EXPECT_FALSE(s.player->chargingHeavy);
}

// Index of the first log line that starts with `text`, or -1.
long LogLine(std::string_view text) {
  const auto& lines = engine::Log::Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text.rfind(text, 0) == 0) return static_cast<long>(i);
  }
  return -1;
}

TEST(FighterIntroInputTest, TheTutorialPlaysIntroOneShowsMinusOneAndReportsAPunch) {
  FighterIntroInput s(91);
  s.Step();
  EXPECT_TRUE(s.player->BodyInState("intro1"));
  for (const std::string_view button : {SceneName::kPowerUp1Btn, SceneName::kPowerUp2Btn}) {
    const engine::Object* object = s.world.Find(button);
    ASSERT_NE(object, nullptr);
    const auto* label = object->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "-1") << button;
  }
  // The tutorial director hands over the controls through the bag at 4 s and starts step 1.
  s.RunTo(4.1);
  ASSERT_TRUE(s.player->controlsBool);
  TutorialManager* director = s.world.FindObjectOfType<TutorialManager>();
  ASSERT_NE(director, nullptr);
  // The movement steps reported done, the punch step comes on; the tap lands before it polls.
  for (int done = 1; done <= 3; ++done) {
    ASSERT_EQ(director->actionToDo, done);
    s.hub->TutorialActionDone(done);
    for (int frame = 0; frame < 120 && director->actionToDo == done; ++frame) s.Step();
  }
  ASSERT_EQ(director->actionToDo, 4);
  engine::Log::Clear();
  engine::TapAt(s.runner, sp::kPunch);
  const auto& calls = s.hub->calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "TutorialActionDone(4)"), calls.end());
  // The relay, in its order: the bag's health back, the punch's stats, then the director.
  const long health = LogLine("Bag.SetHealth");
  const long stats = LogLine("Player.SetStats");
  ASSERT_GE(health, 0);
  EXPECT_LT(health, stats);
  EXPECT_TRUE(director->rightCommandDone);
}

}  // namespace

namespace {

TEST(FighterIntroInputTest, APlayerBuildFightGivesTheFighterItsControls) {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};  // developer build off
  world.LoadSceneNow(SceneIndex::kFight, "fight", [](engine::Scene& scene) { BuildFightScene(scene); });
  engine::HeadlessRunner runner(world);
  runner.StepSeconds(5);
  EXPECT_TRUE(world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>()->controlsBool);
}

}  // namespace

namespace {

TEST(FighterSceneTest, TheFighterStandsAtItsStageSpotWithSharedMarkers) {
  FighterIntroInput s(0);
  engine::Object& fighter = s.player->gameObject();
  EXPECT_EQ(fighter.name, "Player_prime");
  EXPECT_EQ(fighter.tag, "Player");
  const engine::Vec3 at = fighter.transform().position();
  EXPECT_FLOAT_EQ(at.x, -2.22f);
  EXPECT_FLOAT_EQ(at.y, -4.42f);
  EXPECT_EQ(fighter.transform().GetChild(0)->gameObject().name, "Player_");
  EXPECT_FALSE(s.player->animator);
  ASSERT_TRUE(s.player->endMarker);
  EXPECT_EQ(s.player->tempEndMarker.get(), s.player->endMarker.get());
  EXPECT_EQ(s.player->endMarker.get(), s.world.Find(SceneName::kEndMarker));
  const MoveCam* rig = s.world.FindObjectOfType<MoveCam>();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->startMarker.get(), s.player->startMarker.get());
  EXPECT_EQ(rig->endMarker.get(), s.player->endMarker.get());
  EXPECT_FLOAT_EQ(s.player->jumpSpeed, 10);
  EXPECT_FALSE(s.player->playerSkills->AirGrabUnlocked());
  EXPECT_TRUE(s.player->headAnimator);
  EXPECT_TRUE(s.player->beltAnimator);
  EXPECT_NE(s.world.FindWithTag("playerHurtBoxL"), nullptr);
  EXPECT_NE(s.world.FindWithTag("playerHurtBoxR"), nullptr);
}

}  // namespace

namespace {

TEST(FighterSceneTest, TheButtonsStartHiddenWithTheStoredCounts) {
  FighterIntroInput s(0, {{"AssistAmount", 4}, {"ShieldAmount", 3}, {"FlaskAmount", 2}});
  const std::vector<std::pair<std::string_view, std::string>> labels = {
      {SceneName::kPowerUp1Btn, "4"}, {SceneName::kPowerUp2Btn, "3"}, {SceneName::kPowerUp5Btn, "2"}};
  for (const auto& [button, text] : labels) {
    const engine::Object* object = s.world.Find(button);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->activeSelf()) << button;
    EXPECT_EQ(object->GetComponentInChildren<engine::Text>(true)->text, text) << button;
  }
  EXPECT_FALSE(s.world.Find(SceneName::kNunchakuOverlay)->activeSelf());
  EXPECT_FALSE(s.world.Find(SceneName::kShieldOverlay)->activeSelf());
}

}  // namespace
