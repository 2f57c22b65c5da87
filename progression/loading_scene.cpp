/*
 * Loads scene `sI` in the background and, once per frame until the operation is done, copies its
 * progress into the fill image.
 */
#include "progression/loading_scene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/scene_manager.h"
#include "engine/ui/image.h"

namespace {
// A load's progress stops at 0.9 until the scene activates; the slider shows that as full.
constexpr float kActivationGate = 0.9f;
}  // namespace

void LoadingScene::LoadLevel(int /*sceneIndex*/) {
  if (!sceneManager().IsValidIndex(sI)) {
    engine::Log::Info("LoadingScene: no scene " + std::to_string(sI) + " in the build");
    return;
  }
  StartRoutine(LoadAsynchronously());
}

engine::Routine LoadingScene::LoadAsynchronously() {
  std::shared_ptr<engine::AsyncOperation> operation = sceneManager().LoadSceneAsync(sI);
  if (!operation) co_return;
  if (loadingScreen) loadingScreen->SetActive(true);
  while (!operation->isDone) {
    // Dividing by the gate stretches 0 to 0.9 over the whole bar: progress 0.45 fills half, and
    // 1.0 would give 1.11, which the clamp cuts to 1.
    if (slider) slider->SetFillAmount(std::clamp(operation->progress / kActivationGate, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
}
