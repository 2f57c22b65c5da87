#pragma once
// On the bag's body template: hands the body's two parry-glove renderers to the bag, which reads
// them when it makes a new body.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

class BodyBagInstantion : public engine::Component {
 public:
  void Awake() override;

  // Every sprite renderer of the body and its children, in hierarchy order.
  std::vector<engine::Ref<engine::SpriteRenderer>> spRndr;
  engine::Ref<engine::SpriteRenderer> spritesR;  // the eighth renderer
  engine::Ref<engine::SpriteRenderer> spritesL;  // the ninth
};
