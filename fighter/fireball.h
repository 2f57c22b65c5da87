#pragma once
// The fireball special's projectile. It waits a moment, drifts right for 20 frames and fades;
// touching the bag lengthens the flight and plays the collide sequence of its kind: a single hit
// switches its box off for good, a double hit re-arms it briefly as a second, heavier blow.
// It never calls the bag: the bag's hurt boxes read the tag on its box, as they do the fists.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

class Fireball : public engine::Component {
 public:
  static constexpr int kSingleHit = 1;

  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  // The spawn clip's relay (`FBTellCollider`) calls this when the fireball is out.
  void TurnColliderOn();

  int typeFB = kSingleHit;  // 1 single hit; any other value double hit

  float countdown() const { return timeToMoveObj; }
  float flightSpeed() const { return speed; }
  bool colliding() const { return fbColliding; }

 private:
  engine::Routine MoveRight();
  void FBCollide();
  void FBDissipate();
  engine::Routine RegularFBCollide();
  engine::Routine SecondHitOfFB();
  void SetHitbox(bool on);
  void Collide();

  float timeToMoveObj = 2;
  float speed = 14;
  engine::Ref<engine::Animator> fbAnim;
  engine::Ref<engine::BoxCollider2D> hitbox;
  bool stillOn = true;
  bool fbColliding = false;
};
