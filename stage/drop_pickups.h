#pragma once
// The pickup under a stick's tap target: it keeps its shadow on the floor until it is taken.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

class DropPickups : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  engine::Routine PickupStick();

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Object> root;
  engine::Ref<engine::Object> shadow;

  std::vector<std::string> calls;
};
