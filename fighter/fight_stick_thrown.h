#pragma once
// The assist's thrown fight stick: a fireball twin that flies 20 frames and fades, or fades at its
// first touch of the bag and drifts on slowly.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

class FightStickThrown : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
  void TurnColliderOn();

  float countdown() const { return timeToMoveObj; }
  float flightSpeed() const { return speed; }

 private:
  engine::Routine MoveRight();
  void FBCollide();
  void FBDissipate();
  void SetHitbox(bool on);

  float timeToMoveObj = 2;
  float speed = 14;
  engine::Ref<engine::Animator> fbAnim;
  engine::Ref<engine::BoxCollider2D> hitbox;
  bool stillOn = true;
};
