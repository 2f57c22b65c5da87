#pragma once
// An object that falls straight down one of the drop columns: it hurts the fighter, breaks when
// hit, blocked or when it reaches the floor, and may leave loot.
#include <string_view>

#include "engine/core/component.h"
#include "stage/obstacle_links.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

class DroppingObj : public engine::Component {
 public:
  static constexpr int kLoot = 0;
  static constexpr int kStickCarrier = 1;
  static constexpr int kFast = 2;
  static constexpr int kIceBlock = 4;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  void UpdateHealth();
  void DestroyBarrel();
  void MoveBarrel1(int type);

  float speed = 0;  // 0: drawn at set-up
  int type = 0;
  float timeToMoveObj = 18;
  float localScaleVal = 0.1f;

  ObstacleLinks links;
  engine::Ref<engine::Object> tapTarget, shadow, barFill, barUnderlay;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::BoxCollider2D> collider;

 private:
  void StartFall();
  engine::Routine MoveBarrel();
  engine::Routine GrowShadow();
  void ShowBar(bool on);

  engine::RoutineHandle fall_;
};
