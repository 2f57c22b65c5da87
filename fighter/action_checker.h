#pragma once
// Remembers which of the bag's check boxes it touched last; one flag at a time, nothing reads them.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class ActionChecker : public engine::Component {
 public:
  void OnEnable() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  bool isIdling = false, isAttacking = false, isBlocking = false, isHit = false;
  bool isHitHigh = false, isHitLow = false, isHitThroughWall = false;

 private:
  void ClearAll();

  engine::Ref<engine::Object> bag;
};
