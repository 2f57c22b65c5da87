#pragma once
// The whole fight scene as the game loads it, seeded, with the opponent's machine running: what a
// player meets when nobody scripts the bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/input/scripted_touches.h"
#include "fight/score.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/attack_state2.h"
#include "fight/tutorial_state.h"
#include "opponent/end_state.h"
#include "opponent/intro_state.h"
#include "opponent/obstacle_state.h"
#include "opponent/rage_state.h"
#include "opponent/rock_state.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "scenes/scene_list.h"

struct DuelTest : ::testing::Test {
  engine::World world{Options()};
  engine::HeadlessRunner run{world};
  Bag* bag = nullptr;
  StatePatternEnemy* enemy = nullptr;
  Player* player = nullptr;
  UIManager* hub = nullptr;

  static engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.recordCalls = true;
    options.seed = 7;
    return options;
  }

  void SetUp() override { engine::Log::Clear(); }

  void Load(int mode = 0) {
    world.prefs().SetInt(SaveKeys::kCurrentExam, mode);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kFight);
    engine::Object* owner = world.FindWithTag(ObjectTag::kBag);
    bag = owner->GetComponent<Bag>();
    enemy = owner->GetComponent<StatePatternEnemy>();
    player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
    hub = world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
    // The fighter takes the bag's blows for real: a deep store of half hearts keeps the untouched
    // fighter standing for the scenario's minutes, so only the test ends the fight.
    player->playerHealth = kStandingHealth;
  }
  static constexpr int kStandingHealth = 1000;

  double Now() { return world.time().time; }

  static long Count(const std::vector<std::string>& calls, std::string_view prefix) {
    return std::count_if(calls.begin(), calls.end(),
                         [prefix](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
  // The run length in the obstacle director's last call, "SpawnXAmount(n)"; -1 without one.
  static int SpawnedObjects(const std::vector<std::string>& directorCalls) {
    int objects = -1;
    if (directorCalls.empty() || std::sscanf(directorCalls.back().c_str(), "SpawnXAmount(%d)", &objects) != 1) return -1;
    return objects;
  }
  long Blows() const { return Count(player->calls, "KOmethod1") + Count(player->calls, "LightKOmethod"); }

  // Steps frame by frame until `done` holds or `limit` seconds of scene time have passed.
  template <class Pred>
  bool RunUntil(Pred done, double limit) {  // NOLINT
    while (Now() < limit) {
      if (done()) return true;
      run.StepFrame();
    }
    return done();
  }

  // Warnings other than the art still being drawn (missing sprites and sprite folders).
  static std::size_t Warnings() {
    return static_cast<std::size_t>(std::count_if(
        engine::Log::Lines().begin(), engine::Log::Lines().end(), [](const engine::Log::Line& l) {
          const bool art = l.text.find("no sprite") != std::string::npos;
          return l.level == engine::Log::Level::Warn && !art;
        }));
  }
};
