#pragma once
// The fight scene's tap zones: punch, kick and the three parry directions. Its 17 children are
// its zones, taken by child index at first enabling; a zone without a handler is a disabled box.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/input.h"
#include "fighter/ui_finger_claims.h"

namespace engine {
class BoxCollider2D;
}

class Player;

class TouchExamples2 : public engine::Component {
 public:
  static constexpr int kZoneCount = 17;

  void OnEnable() override;
  void OnDisable() override;

  void AnyKeyOn() { endGameSkipBool = true; }
  // While on, the punch and kick zones are ignored; the parries still answer.
  void CheckActive(bool turnOn);

  // Children 0..16, in this order.
  engine::Ref<engine::BoxCollider2D> blockCollider, tiredCollider, parryLeftCollider2, parryLeftCollider;
  engine::Ref<engine::BoxCollider2D> topCollider, topCollider2, bottomCollider, bottomCollider2;
  engine::Ref<engine::BoxCollider2D> heavyCollider, heavyUPCollider;
  engine::Ref<engine::BoxCollider2D> parryRightCollider, parryRightCollider2, parryRightCollider3;
  engine::Ref<engine::BoxCollider2D> itemCollider, juggleCollider, parryLowCollider, stunCollider;

  // The fighter's object; its `Player` is looked up on every tap.
  engine::Ref<engine::Object> player;
  engine::Ref<engine::Object> bag;
  engine::Ref<engine::Object> playerHealth;
  engine::Ref<engine::Object> activeBusass;

  bool stunColliderOn = false;
  bool endGameSkipBool = false;

 private:
  void TakeZones();
  void OnFingerTap(const engine::Finger& finger);

  engine::InputSubscription tapSubscription_;
  engine::InputSubscription downSubscription_;
  UiFingerClaims uiFingers_;
  bool found_ = false;
};
