#pragma once
// A leftover hit relay: whatever still carries it removes itself at its first touch of a high box,
// and says so in the log so the stray object can be found.
#include "engine/core/component.h"
#include "engine/core/prefab.h"

class HitScript : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
  void OnHit() {}

  engine::Prefab hitSparks, guardSparks;  // kept for the scenes that set them; unused
};
