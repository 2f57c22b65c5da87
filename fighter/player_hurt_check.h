#pragma once
// An obstacle-phase box on the fighter's side: side 1 takes "RocketItem" as a hard hit, side 2
// takes "RocketItem2" as the hard hurt itself (no armour, no sound, no hurt-box test).
#include "engine/core/component.h"

class PlayerHurtCheck : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  engine::Ref<engine::Object> player;
  int side = 1;
};
