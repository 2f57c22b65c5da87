#pragma once
// The crate's hit box: each blow shows the wood breaking and costs the crate one or two points.
#include "engine/core/component.h"

class Crate;
class FXManager;

class CrateCollider : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  engine::Ref<Crate> crate;
  engine::Ref<FXManager> fxManager;
};
