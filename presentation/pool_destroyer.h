#pragma once
// Hands a pooled effect back to its pool: each time the object is switched on, it switches itself
// off again after a fixed stretch of game time. Nothing pooled is ever destroyed.
#include "engine/core/component.h"

class PoolDestroyer : public engine::Component {
 public:
  static constexpr float kLifetime = 0.5f;  // s of game time; every pooled clip is shorter

  void OnEnable() override;
  void OnDisable() override;
  void Destroy();
};
