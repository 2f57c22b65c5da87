#pragma once
// A tap-or-hold icon: shows the tap gesture when `spawn1ForTap` is 1, the hold gesture otherwise.
#include "engine/core/component.h"

namespace engine {
class Animator;
}

class TapNHold : public engine::Component {
 public:
  void Start() override;

  int spawn1ForTap = 1;
  engine::Ref<engine::Animator> anim;
};
