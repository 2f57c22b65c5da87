#pragma once
// The end-screen window's component: its fly-to-bar clips call these by name; they do nothing.
#include "engine/core/component.h"

class ScoreWindow : public engine::Component {
 public:
  void Awake() override;

  void AnimateTextToExpBar() {}
  void AnimateExpScrollsCollectedToExpBar() {}
};
