#pragma once
// The camera shake service. `Instance` is the scene's single instance (see `ObjectPooler` on what
// that means with two worlds).
#include <string>
#include <vector>

#include "engine/core/component.h"

class CameraShake : public engine::Component {
 public:
  static CameraShake* Instance;

  void Awake() override;
  void OnDestroy() override;

  void Shake(float amplitude, float duration);
  engine::Routine Shake2(float magnitude, float duration);

  std::vector<std::string> calls;
};
