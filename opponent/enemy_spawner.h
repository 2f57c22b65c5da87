#pragma once
// A component scenes may carry; it only names the bag object it was meant to spawn.
#include "engine/core/component.h"

class EnemySpawner : public engine::Component {
 public:
  engine::Ref<engine::Object> bagGO;
};
