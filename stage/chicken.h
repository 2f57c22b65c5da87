#pragma once
// A stage chicken: it walks 6 units to the left and back, facing its way, for as long as it lives.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
}

class Chicken : public engine::Component {
 public:
  void Awake() override;

  float walkSpeed = 1;
  // 0: the next walk goes left; 1: it comes back.
  int side = 0;
  engine::Vec3 startPoint;
  engine::Vec3 leftPoint;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 private:
  engine::Routine WalkCor();
};
