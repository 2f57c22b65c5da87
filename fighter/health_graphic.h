#pragma once
// A value that pulses between 1.7 and 2.7; nothing reads it any more.
#include "engine/core/component.h"

class HealthGraphic : public engine::Component {
 public:
  void Update() override;

  float Colors = kLow;

  static constexpr float kLow = 1.7f, kHigh = 2.7f;

 private:
  bool goUp = true;
};
