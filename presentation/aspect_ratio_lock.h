#pragma once
// The one-time twin of AspectRatio: fits its camera to 9:16 once, at scene start.
#include "engine/core/component.h"

class AspectRatioLock : public engine::Component {
 public:
  void Start() override;
};
