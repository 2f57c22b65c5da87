#pragma once
// On the fighter's "GrabCheck" box: the bag's grab box reaching it grabs the fighter.
#include "engine/core/component.h"

class GrabCheck : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  engine::Ref<engine::Object> player;
  engine::Ref<engine::Object> bag;
};
