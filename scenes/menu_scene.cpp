// The menu scene: the home screen's services at the root, then the front-page canvas with the
// title page, the main screen's pages and the doors drawn over both.
#include <string>

#include "common/menu_scene_names.h"
#include "common/scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "progression/home_manager.h"
#include "progression/menu_script.h"
#include "progression/menu_sound_manager.h"
#include "progression/menu_stats.h"
#include "progression/player_stats.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/vending_and_shop.h"
#include "scenes/menu_services.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_list.h"

namespace {
constexpr const char* kPlayGameLevel = "Fight";
constexpr int kEarnedCanvasOrder = 20;  // the moves list's pop-ups show over every page
}  // namespace

void BuildMenuScene(engine::Scene& scene) {
  auto& home = scene.CreateObject(std::string(MenuSceneName::kHomeManager)).AddComponent<HomeManager>();
  auto& stats = scene.CreateObject(std::string(SceneName::kPlayerStats)).AddComponent<PlayerStats>();
  auto& wallet = scene.CreateObject(std::string(MenuSceneName::kStatsManager)).AddComponent<MenuStats>();
  scene.CreateObject(std::string(MenuSceneName::kSoundManager)).AddComponent<MenuSoundManager>();
  menu_widgets::Canvas(scene, std::string(MenuSceneName::kEarnedCanvas), kEarnedCanvasOrder);

  engine::Object& canvas = menu_widgets::Canvas(scene, std::string(MenuSceneName::kFrontPageCanvas));
  auto& menu = canvas.AddComponent<menuScript>();
  menu.playGameLevel = kPlayGameLevel;
  MenuParts parts{scene, home, menu, stats, wallet};

  BuildTitlePage(parts, canvas.transform());
  engine::Object& main = menu_widgets::Page(scene, canvas.transform(), std::string(MenuSceneName::kStartPage2));
  BuildFrontPage(parts, main.transform());
  BuildScorePage(parts, main.transform());
  BuildOptionsPage(parts, main.transform());
  BuildCustomizePage(parts, main.transform());
  // The ad buttons belong to the front page, so the other pages do not show them.
  engine::Transform* front = main.transform().Find("FrontPage");
  BuildMenuServices(scene, front ? *front : main.transform());
  main.SetActive(false);
  BuildDoors(parts, canvas.transform());
  BuildVendingAndShop(parts, canvas.transform());
}
