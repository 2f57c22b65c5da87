#pragma once
// Stands in for the opponent's intro state until the opponent's own states exist: it waits out
// the intro (3 s, or the fighter's skip), then shows the ready banner with the skip reset, and
// 1.8 s after the intro's end gives the fighter its controls and the movement zone.
#include "engine/core/component.h"

class IntroDriver : public engine::Component {
 public:
  void Start() override;

  float introTime = 3;  // seconds, as long as the opponent's intro

 private:
  engine::Routine RunIntro();
};
