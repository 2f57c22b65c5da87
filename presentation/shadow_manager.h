#pragma once
// Ground shadows under the fighter and the bag: child 0 of this object is the fighter's shadow,
// child 1 the bag's. They follow their owner's x on the floor line only; a jump or a knock-down
// neither lifts nor scales them. A shadow whose owner is missing or gone stays where it is.
#include "engine/core/component.h"

class ShadowManager : public engine::Component {
 public:
  static constexpr float kFloorY = -4.35f;
  static constexpr float kShadowZ = 1.0f;  // behind the bodies

  void Start() override;
  void Update() override;

  // The opponent points the bag shadow at its body, and at each new bag it spawns.
  void SetBagShadow(engine::Object* gO) { bagGO = gO; }

  engine::Ref<engine::Object> player;
  engine::Ref<engine::Object> playerShadow;
  engine::Ref<engine::Object> bagShadow;
  engine::Ref<engine::Object> bagGO;

 private:
  static void Follow(const engine::Ref<engine::Object>& shadow, const engine::Ref<engine::Object>& owner);
};
