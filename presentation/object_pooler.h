#pragma once
// The effect pool service. `current` is the scene's single instance: set in Awake, cleared in
// OnDestroy. It is one pointer per process, so with two worlds alive the last one awakened wins;
// tests that run two fight worlds side by side must not lean on it.
#include <string>
#include <vector>

#include "engine/core/component.h"

class ObjectPooler : public engine::Component {
 public:
  static ObjectPooler* current;

  void Awake() override;
  void OnDestroy() override;

  // Type 1: a free bag-hit object (the pool may grow); none when nothing is free.
  engine::Object* GetPooledHitPref(int type);

  std::vector<std::string> calls;
};
