#pragma once
// An object that falls straight down one of the drop columns: it hurts the fighter, breaks when
// hit, blocked or when it reaches the floor, and may leave loot.
#include <string_view>

#include "stage/obstacle.h"

class DroppingObj : public Obstacle {
 public:
  static constexpr float kBudget = 18;  // the fall spends 0.1 of it per moving frame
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

  DroppingObj() : Obstacle(kBudget) {}

 private:
  void StartFall();
  engine::Routine GrowShadow();

  engine::RoutineHandle fall_;
};
