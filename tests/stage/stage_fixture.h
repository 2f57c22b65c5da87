#pragma once
// The fight's stage part as the fight scene builds it, with the fighter's skills, the bag's state
// machine and the HUD hub it talks to, in the fight scene's order (stage before fighter and bag).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "fight/ui_manager.h"
#include "fighter/player_skills.h"
#include "opponent/state_pattern_enemy.h"
#include "scenes/fight/fight_parts.h"
#include "stage/drop_manager.h"
#include "stage/level_manager.h"
#include "stage/rocket_phase_manager.h"

// Which of the stage's partners the scene carries.
struct StageCast {
  bool fighter = true;
  bool bag = true;
  bool hub = true;
  std::function<void(PlayerSkills&)> skills = {};
};

struct StageTest : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  engine::Scene* scene = nullptr;
  LevelManager* levels = nullptr;
  DropManager* drops = nullptr;
  RocketPhaseManager* director = nullptr;
  StatePatternEnemy* enemy = nullptr;

  void SetUp() override { engine::Log::Clear(); }

  void Load(const StageCast& cast = {}) {
    scene = &world.LoadSceneNow(SceneIndex::kFight, "fight", [&cast](engine::Scene& s) {
      BuildStage(s);
      if (cast.fighter) {
        auto& fighter = s.CreateObject(std::string(SceneName::kPlayerPrime));
        fighter.tag = std::string(ObjectTag::kPlayer);
        auto& skills = fighter.AddComponent<PlayerSkills>();
        if (cast.skills) cast.skills(skills);
      }
      if (cast.bag) {
        auto& bag = s.CreateObject("Bag");
        bag.tag = std::string(ObjectTag::kBag);
        bag.AddComponent<StatePatternEnemy>();
      }
      if (cast.hub) {
        auto& hub = s.CreateObject(std::string(SceneName::kUIManager));
        hub.tag = std::string(ObjectTag::kUIManager);
        hub.AddComponent<UIManager>();
      }
    });
    levels = world.Find(SceneName::kStages)->GetComponent<LevelManager>();
    drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
    director = world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
    engine::Object* bag = world.FindWithTag(ObjectTag::kBag);
    enemy = bag != nullptr ? bag->GetComponent<StatePatternEnemy>() : nullptr;
  }

  // Live copies of a template, in creation order.
  std::vector<engine::Object*> Copies(const std::string& templateName) const {
    std::vector<engine::Object*> out;
    for (const auto& o : scene->objects()) {
      if (o->name == templateName + "(Clone)" && !o->destroyPending()) out.push_back(o.get());
    }
    return out;
  }
};
