#pragma once
// The fight scene's HUD with the real fighter, skills, touch zones, bag and state machine beside
// it, on an in-memory store seeded before the load, stepped at 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "common/hud_names.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/exp_bar.h"
#include "fight/score.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "fighter/touch_examples.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "scenes/fight/fight_parts.h"

struct FighterSetup {
  int redTextAmount = 8;
  bool pinkParry = false;
  bool bonusGold = false;
  bool bonusExp = false;
};

class HudFixture : public ::testing::Test {
 protected:
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  FighterSetup fighter;
  // Runs on the built scene before its start-up, to trim or repaint it.
  std::function<void(engine::Scene&)> adjust;
  // Runs first in the scene, before the HUD is built.
  std::function<void(engine::Scene&)> before;

  void SetUp() override { engine::Log::Clear(); }

  void Seed(std::string_view key, int value) { world.prefs().SetInt(key, value); }
  void Seed(std::string_view key, std::string_view value) { world.prefs().SetString(key, value); }

  void LoadFight() {
    world.LoadSceneNow(SceneIndex::kFight, "Fight", [this](engine::Scene& scene) {
      if (before) before(scene);
      BuildFightHud(scene);
      BuildFighterAndBag(scene);
      if (adjust) adjust(scene);
    });
  }

  UIManager& hub() { return *world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>(); }
  Player& player() { return *world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>(); }
  Bag& bag() { return *world.FindWithTag(ObjectTag::kBag)->GetComponent<Bag>(); }
  StatePatternEnemy& enemy() {
    return *world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
  }
  Score& score() { return *world.Find(SceneName::kScore)->GetComponent<Score>(); }
  engine::Object& named(std::string_view name) { return *world.Find(name); }
  engine::Image& image(std::string_view name) { return *named(name).GetComponent<engine::Image>(); }
  engine::Text& label(std::string_view name) { return *named(name).GetComponent<engine::Text>(); }
  engine::Object& scoreWindow() { return *world.FindWithTag(HudTag::kScoreWindow); }
  ExpBar& endBar() { return *scoreWindow().GetComponentInChildren<ExpBar>(true); }
  // The hub's own children 2..7: lanes 0..2 first images, then the second images.
  engine::Image& warning(int index) {
    return *hub().transform().GetChild(2 + index)->gameObject().GetComponent<engine::Image>();
  }
  engine::Image& powerupIcon(std::string_view holder) {
    return *named(holder).transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
  }

 private:
  void BuildFighterAndBag(engine::Scene& scene) {
    engine::Object& body = scene.CreateObject(std::string(SceneName::kPlayerPrime));
    body.tag = std::string(ObjectTag::kPlayer);
    body.AddComponent<Player>();
    // The skills load the slots and the threshold from the store at their creation; seed the
    // store to match the setup unless a test seeded it.
    if (!fighter.pinkParry && !world.prefs().HasKey("CurrentPU1")) Seed("CurrentPU1", 0);
    if (!world.prefs().HasKey("RedTextAmount")) Seed("RedTextAmount", fighter.redTextAmount);
    auto& skills = body.AddComponent<PlayerSkills>();
    skills.redTextAmount = fighter.redTextAmount;
    skills.pinkParry = fighter.pinkParry;
    skills.bonusGoldActive = fighter.bonusGold;
    skills.bonusExpActive = fighter.bonusExp;

    engine::Object& touch = scene.CreateObject(std::string(SceneName::kTouchExamples));
    auto& zones = touch.AddComponent<touchExamples>();
    auto& movement = touch.AddComponent<engine::BoxCollider2D>();
    movement.SetEnabled(false);
    zones.movementCollider = &movement;

    engine::Object& bagObject = scene.CreateObject("Bag");
    bagObject.tag = std::string(ObjectTag::kBag);
    bagObject.AddComponent<Bag>();
    bagObject.AddComponent<StatePatternEnemy>();
  }
};
