#include "progression/loading_screen_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {
// The gate a held-back background load stops at.
constexpr float kActivationGate = 0.9f;
constexpr float kProgressEpsilon = 1e-5f;
constexpr float kOverlayClear = 0.0f;
constexpr float kOverlayOpaque = 1.0f;
constexpr const char* kLoading = "LOADING...";
constexpr const char* kLoadingDone = "LOADING DONE";

// The target outlives the scene that asked for it, and each world keeps its own, so it sits on
// a small object kept across loads.
class LoadingTarget : public engine::Component {
 public:
  int sceneToLoad = -1;
};

constexpr const char* kTargetObjectName = "LoadingTarget";

LoadingTarget* FindTarget(const engine::World& world) { return world.FindObjectOfType<LoadingTarget>(); }

LoadingTarget* TargetFor(engine::World& world) {
  if (LoadingTarget* t = FindTarget(world)) return t;
  engine::Scene* scene = world.activeScene();
  if (scene == nullptr) return nullptr;
  engine::Object& holder = scene->CreateObject(kTargetObjectName);
  auto& target = holder.AddComponent<LoadingTarget>();
  world.DontDestroyOnLoad(holder);
  return &target;
}
}  // namespace

bool loadingScreenManager::LoadScene(engine::World& world, int levelNum) {
  if (levelNum == loadingSceneIndex || !world.sceneManager().IsValidIndex(levelNum)) {
    engine::Log::Info("loadingScreenManager: can't load scene " + std::to_string(levelNum) + " through the loading scene");
    return false;
  }
  LoadingTarget* target = TargetFor(world);
  if (target == nullptr) {
    engine::Log::Info("loadingScreenManager: no scene to start the loading from");
    return false;
  }
  // The background priority lives on each load operation here; the plain load of the loading
  // scene has none to raise, and the loading scene sets its own when its load begins.
  target->sceneToLoad = levelNum;
  world.sceneManager().LoadScene(loadingSceneIndex);
  return true;
}

int loadingScreenManager::sceneToLoad(const engine::World& world) {
  const LoadingTarget* target = FindTarget(world);
  return target ? target->sceneToLoad : -1;
}

void loadingScreenManager::Start() {
  const int target = sceneToLoad(world());
  if (target < 0) return;  // opened without a target: stays as it is
  ActivateOverlay();
  previousScene_ = sceneManager().activeSceneIndex();
  StartRoutine(LoadAsync(target));
}

bool loadingScreenManager::LoadDone() const {
  if (loadSceneMode == engine::LoadSceneMode::Single) return operation_->progress >= kActivationGate;
  return operation_->isDone;
}

engine::Routine loadingScreenManager::LoadAsync(int levelNum) {
  ShowLoading(false);
  co_await engine::NextFrame();
  fade_ = StartRoutine(Fade(kOverlayClear));
  operation_ = sceneManager().LoadSceneAsync(levelNum, loadSceneMode);
  if (!operation_) co_return;  // the scene manager has said why
  operation_->priority = static_cast<int>(loadThreadPriority);
  if (loadSceneMode == engine::LoadSceneMode::Single) operation_->allowSceneActivation = false;
  lastProgress = 0;
  for (;;) {
    const float progress = operation_->progress;
    if (std::fabs(progress - lastProgress) > kProgressEpsilon) {
      SetProgressFill(progress);
      lastProgress = progress;
    }
    if (LoadDone()) break;
    co_await engine::NextFrame();
  }
  if (loadSceneMode == engine::LoadSceneMode::Additive) SwitchListenerOff();
  ShowLoading(true);
  co_await engine::Wait(waitOnLoadEnd);
  StopRoutine(fade_);
  fade_ = StartRoutine(Fade(kOverlayOpaque));
  co_await engine::Wait(fadeDuration);
  if (loadSceneMode == engine::LoadSceneMode::Single) {
    operation_->allowSceneActivation = true;
  } else {
    sceneManager().UnloadSceneAsync(previousScene_);
  }
}

void loadingScreenManager::SwitchListenerOff() {
  if (audioListener) audioListener->SetEnabled(false);
}

void loadingScreenManager::ActivateOverlay() {
  if (fadeOverlay) fadeOverlay->gameObject().SetActive(true);
}

void loadingScreenManager::ShowLoading(bool done) {
  if (loadingIcon) loadingIcon->SetEnabled(!done);
  if (loadingDoneIcon) loadingDoneIcon->SetEnabled(done);
  SetProgressFill(done ? 1.0f : 0.0f);
  if (loadingText) loadingText->text = done ? kLoadingDone : kLoading;
}

void loadingScreenManager::SetProgressFill(float fill) {
  if (progressBar) progressBar->SetFillAmount(fill);
}

// On real time, so a load begun under a stopped clock still fades.
engine::Routine loadingScreenManager::Fade(float targetAlpha) {
  if (!fadeOverlay) co_return;
  const float from = fadeOverlay->color.a;
  const double start = time().realtimeSinceStartup;
  for (;;) {
    const double elapsed = time().realtimeSinceStartup - start;
    const float t = fadeDuration > 0 ? static_cast<float>(std::min(1.0, elapsed / fadeDuration)) : 1.0f;
    fadeOverlay->color.a = from + (targetAlpha - from) * t;
    if (t >= 1.0f) co_return;
    co_await engine::NextFrame();
  }
}
