#pragma once
// The real fight scene, past its intro, with the obstacle templates from the director. Copies
// are made far from the fighter and the bag, and stand still unless a test lets them drift, so
// only the probes a test places (or the calls it makes) reach them. The bag rests in its idle
// state from the moment its intro hands over, so none of its blows, hit-stops or draws come in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/random.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "fight/score.h"
#include "fighter/player.h"
#include "opponent/idle_state.h"
#include "opponent/intro_state.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/audio_manager.h"
#include "presentation/fx_manager.h"
#include "scenes/scene_list.h"
#include "stage/barrel.h"
#include "stage/drop_manager.h"
#include "stage/rocket_phase_manager.h"

// Runs the fight `seconds` from its load; once the bag's intro has handed over (controls on), the
// bag waits in its idle state with no timer, so it never attacks.
inline void RunWithTheBagAtRest(engine::World& world, engine::HeadlessRunner& run, double seconds) {
  const long frames = std::lround(seconds * 60);
  StatePatternEnemy* enemy = nullptr;
  for (long f = 0; f < frames; ++f) {
    run.StepFrame();
    if (enemy == nullptr) {
      engine::Object* bag = world.FindWithTag(ObjectTag::kBag);
      StatePatternEnemy* candidate = bag != nullptr ? bag->GetComponent<StatePatternEnemy>() : nullptr;
      if (candidate != nullptr && candidate->introState && candidate->currentState != nullptr &&
          candidate->currentState != candidate->introState.get()) {
        enemy = candidate;
        enemy->idleState->waitingIdle = false;
        enemy->attackBool = false;
        enemy->currentState = enemy->idleState.get();
      }
    }
  }
  ASSERT_NE(enemy, nullptr) << "the bag's intro did not hand over";
}

struct ObstacleTest : ::testing::Test {
  static constexpr engine::Vec3 kAway{-100, 40, 0};

  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  engine::Scene* scene = nullptr;
  Player* player = nullptr;
  Score* score = nullptr;
  AudioManager* audio = nullptr;
  FXManager* fx = nullptr;
  DropManager* drops = nullptr;
  RocketPhaseManager* director = nullptr;

  void SetUp() override {
    engine::Log::Clear();
    world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kFight);
    RunWithTheBagAtRest(world, run, 5);  // the intro, the ready banner and the controls coming on
    scene = world.activeScene();
    player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
    score = world.Find(SceneName::kScore)->GetComponent<Score>();
    audio = world.Find(SceneName::kAudioManager)->GetComponent<AudioManager>();
    fx = world.Find(SceneName::kFXManager)->GetComponent<FXManager>();
    drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
    director = world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
  }

  // A copy set up (its Start has run), standing still at `at`.
  engine::Object& Still(const engine::Prefab& prefab, engine::Vec3 at = kAway, float speed = 9) {
    engine::Object* copy = world.Instantiate(prefab, at, {}, nullptr, {});
    if (auto* barrel = copy->GetComponent<Barrel>()) {
      barrel->speed = speed;
      barrel->timeToMoveObj = 0;
    }
    run.StepFrame();
    return *copy;
  }

  // A tagged box far from everything, to hand to a contact handler.
  engine::BoxCollider2D& Probe(std::string_view tag) {
    engine::Object& probe = scene->CreateObject(std::string("probe ") + std::string(tag));
    probe.tag = std::string(tag);
    probe.transform().SetPosition({-300, -300, 0});
    return probe.AddComponent<engine::BoxCollider2D>();
  }

  std::vector<engine::Object*> Copies(const std::string& templateName) const {
    std::vector<engine::Object*> out;
    for (const auto& o : scene->objects()) {
      if (o->name == templateName + "(Clone)" && !o->destroyPending()) out.push_back(o.get());
    }
    return out;
  }

  // The entries a recorder gained since `from`.
  static std::vector<std::string> Since(const std::vector<std::string>& calls, std::size_t from) {
    return {calls.begin() + static_cast<long>(std::min(from, calls.size())), calls.end()};
  }
};
