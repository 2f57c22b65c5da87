#include "common/menu_scene_names.h"
#include "common/scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "progression/menu_script.h"
#include "progression/menu_sound_manager.h"
#include "progression/menu_stats.h"
#include "progression/player_stats.h"
#include "scenes/scene_list.h"

namespace {
constexpr const char* kPlayGameLevel = "Fight";
}

void BuildMenuScene(engine::Scene& scene) {
  auto& menu = scene.CreateObject(std::string(MenuSceneName::kFrontPageCanvas)).AddComponent<menuScript>();
  menu.playGameLevel = kPlayGameLevel;
  scene.CreateObject(std::string(SceneName::kPlayerStats)).AddComponent<PlayerStats>();
  scene.CreateObject(std::string(MenuSceneName::kStatsManager)).AddComponent<MenuStats>();
  scene.CreateObject(std::string(MenuSceneName::kSoundManager)).AddComponent<MenuSoundManager>();
}
