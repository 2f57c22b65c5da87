#include "common/scene_index.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_list.h"

// Held for the board-breaking exam; until it comes, a way back to the menu.
void BuildBoardExamScene(engine::Scene& scene) {
  engine::Object& canvas = menu_widgets::Canvas(scene, "BoardExamCanvas");
  menu_widgets::Label(scene, canvas.transform(), "BoardExamLabel", "BOARD EXAM", {0, 300});
  engine::World* world = &scene.world();
  menu_widgets::TextButton(scene, canvas.transform(), "BackButton", "BACK", {0, -300},
                           [world] { world->sceneManager().LoadScene(SceneIndex::kMenu); });
}
