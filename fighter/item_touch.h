#pragma once
// Makes a dropped item tappable: a finger lifted or a tap inside its box collects it.
#include "engine/core/component.h"
#include "engine/input/input_subscription.h"

namespace engine {
class BoxCollider2D;
struct Finger;
}  // namespace engine
class Drop;

class ItemTouch : public engine::Component {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFinger(const engine::Finger& finger);

  engine::Ref<Drop> dropScript;
  engine::Ref<engine::BoxCollider2D> itemCollider;

 private:
  engine::InputSubscription upSubscription_;
  engine::InputSubscription tapSubscription_;
};
