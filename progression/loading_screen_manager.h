#pragma once
// The loading scene (build index 3): it loads its target in the background behind a progress
// bar and a fade, then lets the target replace it. LoadScene is the only way in.
#include <memory>

#include "common/scene_index.h"
#include "engine/core/component.h"
#include "engine/platform/scene_manager.h"

namespace engine {
class AudioListener;
class Image;
class Text;
}  // namespace engine

// Background-load priorities; the engine keeps the value on the operation and nothing more.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class loadingScreenManager : public engine::Component {
 public:
  static constexpr int loadingSceneIndex = SceneIndex::kLoading;

  // Remembers the target and opens the loading scene. Refuses (logs, false) the loading scene
  // itself, which would load itself for ever, and indexes outside the build.
  static bool LoadScene(engine::World& world, int levelNum);
  // The last target asked for in this world, -1 before the first.
  static int sceneToLoad(const engine::World& world);

  void Start() override;

  engine::Ref<engine::Image> loadingIcon;
  engine::Ref<engine::Image> loadingDoneIcon;
  engine::Ref<engine::Text> loadingText;
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::Image> fadeOverlay;
  float waitOnLoadEnd = 0.25f;  // s
  float fadeDuration = 0.25f;   // s
  engine::LoadSceneMode loadSceneMode = engine::LoadSceneMode::Single;
  ThreadPriority loadThreadPriority = ThreadPriority::Normal;
  engine::Ref<engine::AudioListener> audioListener;
  float lastProgress = 0;

 private:
  engine::Routine LoadAsync(int levelNum);
  engine::Routine Fade(float targetAlpha);
  bool LoadDone() const;
  void ShowLoading(bool done);
  void SetProgressFill(float fill);
  void SwitchListenerOff();
  void ActivateOverlay();

  std::shared_ptr<engine::AsyncOperation> operation_;
  int previousScene_ = -1;
  engine::RoutineHandle fade_;
};
