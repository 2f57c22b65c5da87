#pragma once
// The pooled light strike the body's "Attack" event places: armed for a short window, never
// destroyed by its own code (the pool takes it back).
#include "opponent/bag_strike.h"

class BagAttackLight : public BagStrike {
 public:
  void Awake() override;
  void InstantiateCollider();
  void TurnColliderOFF();

 protected:
  const std::vector<Row>& Rows() const override;
};
