#pragma once
// The simple background loader behind scene-bound buttons: a panel with a slider that follows the
// load of build index `sI`; the loaded scene takes over as soon as it is ready.
#include "engine/core/component.h"

namespace engine {
class Image;
}

class LoadingScene : public engine::Component {
 public:
  // The load goes to `sI`, the scene data, whatever index the button passes.
  void LoadLevel(int sceneIndex);

  engine::Ref<engine::Object> loadingScreen;
  engine::Ref<engine::Image> slider;
  int sI = 0;

 private:
  engine::Routine LoadAsynchronously();
};
