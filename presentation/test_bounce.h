#pragma once
// Developer test of a bouncing path: it keeps moving right while bouncing between y = -4 and
// y = amplitudeY - 4.
#include "engine/core/component.h"

class TestBounce : public engine::Component {
 public:
  void Update() override;

  float amplitudeX = 10;
  float amplitudeY = 5;
  float omegaX = 1;
  float omegaY = 5;
  float speed = 1;
  float index = 0;
};
