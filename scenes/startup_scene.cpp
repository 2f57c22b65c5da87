/*
 * Builds the start-up screen: a title on its own canvas, and a timer object set to wait 3 seconds
 * with the menu as its target scene.
 */
#include "common/scene_index.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "progression/scene_change.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_list.h"

namespace {
constexpr int kStartUpSeconds = 3;
}

void BuildStartupScene(engine::Scene& scene) {
  engine::Object& canvas = menu_widgets::Canvas(scene, "StartupCanvas");
  menu_widgets::Label(scene, canvas.transform(), "Title", "DOJO", {0, 200});
  auto& timer = scene.CreateObject("SceneChange").AddComponent<sceneChange>();
  timer.waitingTime = kStartUpSeconds;
  // A build index, so it relies on the order in RegisterGameScenes.
  timer.levelNumber = SceneIndex::kMenu;
}
