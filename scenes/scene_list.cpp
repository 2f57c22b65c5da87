#include "scenes/scene_list.h"

#include "common/scene_index.h"
#include "engine/platform/scene_manager.h"

void RegisterGameScenes(engine::SceneManager& scenes) {
  // Order is the build order: each entry's place is its SceneIndex.
  scenes.AddToBuild("Startup", BuildStartupScene);
  scenes.AddToBuild("Menu", BuildMenuScene);
  scenes.AddToBuild("Fight", BuildFightScene);
  scenes.AddToBuild("Loading", BuildLoadingScene);
  scenes.AddToBuild("BoardExam", BuildBoardExamScene);
}
