#pragma once
// The gesture glove the tutorial director places for a step; it shows its gesture from its first
// frame, so the director sets `type` right after making it.
#include "engine/core/component.h"

namespace engine {
class Animator;
}

class TutorialGlove : public engine::Component {
 public:
  static constexpr int kTap = 1;
  static constexpr int kHold = 2;
  static constexpr int kDragUp = 3;
  static constexpr int kDragDown = 4;
  static constexpr int kDragLeft = 5;
  static constexpr int kDragRight = 6;

  void Start() override;

  int type = 0;
  engine::Ref<engine::Animator> anim;
};
