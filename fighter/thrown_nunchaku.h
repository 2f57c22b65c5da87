#pragma once
// The thrown nunchaku: caught again when it comes back to an idle fighter, lost on the floor.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class Player;

class ThrownNunchaku : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

 private:
  engine::Ref<Player> player;
  engine::Ref<engine::Object> shadow;
};
