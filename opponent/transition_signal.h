#pragma once
// Relays the body's animation events to the bag controller on the object tagged "Bag".
#include "engine/core/component.h"

class Bag;

class TransitionSignal : public engine::Component {
 public:
  void Awake() override;
  void GrabOn620HurtLogic();

  engine::Ref<Bag> bag;
};
