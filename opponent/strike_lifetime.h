#pragma once
// Removes a strike copy that met none of the fighter's boxes: a resolved strike has switched its
// box off and goes by its own delay, an unresolved one would otherwise linger in front of the bag.
#include "engine/core/component.h"

class StrikeLifetime : public engine::Component {
 public:
  void Awake() override;

  float lifetime = 0.25f;  // s, scaled
};
