#pragma once
// Developer key G: raises the animator's "blockingL" for one frame, to look at the guard pose.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

class CollisionHandler : public engine::Component {
 public:
  void OnEnable() override;
  void Update() override;
  void blockHigh();

 private:
  engine::Routine blockingHigh();
  engine::Routine Reset();

  engine::Ref<engine::Animator> animator;
};
