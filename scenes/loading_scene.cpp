#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "progression/loading_screen_manager.h"
#include "scenes/scene_list.h"

void BuildLoadingScene(engine::Scene& scene) {
  auto& listener = scene.CreateObject("Main Camera").AddComponent<engine::AudioListener>();
  auto& loader = scene.CreateObject("LoadingScreenManager").AddComponent<loadingScreenManager>();
  loader.audioListener = listener;
}
