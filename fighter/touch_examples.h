#pragma once
// The fight scene's hold, swipe, finisher and intro-skip zones, on the object "touchExamples".
// Punch, kick and parry taps go through `TouchExamples2`.
//
// Holds are applied once per frame from every finger that touched in it (the "fingers done"
// step), so a second finger can neither cancel nor fake the first finger's hold. Finger ups stay
// per finger; a finger the system cancels arrives as an up at its last position.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "fighter/ui_finger_claims.h"

namespace engine {
class BoxCollider2D;
}

class Player;

class touchExamples : public engine::Component {
 public:
  enum class SwipeDir { None, Up, Down, Left, Right };
  // Strict comparisons: a delta exactly on a diagonal has no direction.
  static SwipeDir SwipeDirection(engine::Vec2 delta);

  void OnEnable() override;
  void OnDisable() override;

  // Set by the opponent at the end of the fight; nothing reads it.
  void AnyKeyOn();
  void CheckActive(bool turnOn);

  // Zones (editor).
  engine::Ref<engine::BoxCollider2D> heavyCollider;
  engine::Ref<engine::BoxCollider2D> heavyUPCollider;
  engine::Ref<engine::BoxCollider2D> anyKeyCollider;  // not tested
  engine::Ref<engine::BoxCollider2D> anyKeySkipIntroCollider;
  // The movement zone: disabled, it takes no swipes; the HUD hub enables it at fight start.
  engine::Ref<engine::BoxCollider2D> movementCollider;
  engine::Ref<engine::BoxCollider2D> nunchakuOffSwipe;
  engine::Ref<engine::BoxCollider2D> blockCollider;   // release zone (finger up)
  engine::Ref<engine::BoxCollider2D> blockCollider2;  // hold zone (finger set)
  engine::Ref<engine::BoxCollider2D> timedAttackCollider;

  // Found at first enabling.
  engine::Ref<Player> player;
  engine::Ref<engine::Object> bag;
  engine::Ref<engine::Object> playerHealth;
  engine::Ref<engine::Object> activeBusass;

  bool stunColliderOn = false;  // nothing in this component reads it
  bool endGameSkipBool = false;

  std::vector<std::string> calls;

 private:
  void OnFingerSet(const engine::Finger& finger);
  void OnFingersDone();
  void OnFingerUp(const engine::Finger& finger);
  void OnFingerTap(const engine::Finger& finger);
  void OnFingerSwipe(const engine::Finger& finger);

  std::vector<engine::Vec2> heldThisFrame_;
  std::vector<engine::InputSubscription> subscriptions_;
  UiFingerClaims uiFingers_;
  bool found_ = false;
};
