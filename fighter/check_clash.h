#pragma once
// On the fighter's attack boxes: a blow that meets the bag's own blow in its clash box stops both,
// with the clash spark. Low boxes clash with the bag's low blows, the others with its high ones.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class Bag;
class FXManager;

class CheckClash : public engine::Component {
 public:
  static constexpr int kLow = 1;

  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  int type = 0;  // 1 a low box; any other value high

 private:
  void Clash(int kind, std::string_view line);

  engine::Ref<Bag> bag;
  engine::Ref<FXManager> fxManager;
};
