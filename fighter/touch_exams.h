#pragma once
// The touch zones of a scene that shows the fighter without an opponent (the board-breaking exam):
// only the intro-skip tap and the movement swipes act; the exam's other zones are its own.
#include "engine/core/component.h"
#include "engine/input/input.h"

namespace engine {
class BoxCollider2D;
}

class TouchExams : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // The exam's scene may hand over zones; nothing is done with them.
  void AddCollider(engine::BoxCollider2D& /*collider*/) {}

  // Zones (editor).
  engine::Ref<engine::BoxCollider2D> blockCollider, topCollider, botCollider, bot2Collider;
  engine::Ref<engine::BoxCollider2D> heavyCollider, heavyUPCollider, airKickPlankCollider, anyKeyCollider;
  engine::Ref<engine::BoxCollider2D> anyKeySkipIntroCollider;
  engine::Ref<engine::BoxCollider2D> movementCollider;

  // Found at first enabling.
  engine::Ref<engine::Object> player;
  engine::Ref<engine::Object> playerHealth;

 private:
  void OnFingerTap(const engine::Finger& finger);
  void OnFingerSwipe(const engine::Finger& finger);

  engine::InputSubscription tap_;
  engine::InputSubscription swipe_;
  bool found_ = false;
};
