#pragma once
// Throws planks when the bag's wall-break box reaches it, from where the planks' marker stood two
// seconds after the last throw.
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

class WallBreakCheck : public engine::Component {
 public:
  static constexpr float kUpdateDelay = 2.0f;  // s of game time

  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  engine::Prefab planks;
  engine::Ref<engine::Object> planksSpawnGO;
  engine::Vec3 planksPoint;  // (0, 0, 0) until first updated

 private:
  void UpdatePlanksSpawnPosition();
};
