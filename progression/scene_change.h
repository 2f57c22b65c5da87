#pragma once
// The start-up scene's timer: after `waitingTime` seconds it loads `levelNumber`.
#include "common/scene_index.h"
#include "engine/core/component.h"

class sceneChange : public engine::Component {
 public:
  void Start() override;

  int waitingTime = 3;  // s, scaled
  int levelNumber = SceneIndex::kMenu;

 private:
  engine::Routine WaitAndLoad();
};
