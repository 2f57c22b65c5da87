#pragma once
// A tap target on an incoming obstacle or a pickup. Its kind, taken from the parent's name and
// later switched by the obstacle, decides which fighter command a tap inside its box gives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/input_subscription.h"

namespace engine {
class BoxCollider2D;
struct Finger;
}  // namespace engine
class Player;

class TouchTarget : public engine::Component {
 public:
  // Kinds (`typePlank`).
  static constexpr int kNone = 0;
  static constexpr int kPunchAndAirKick = 1;
  static constexpr int kAirKick = 2;
  static constexpr int kPunch = 3;
  static constexpr int kKick = 4;
  static constexpr int kParryLeft = 11;
  static constexpr int kParryLeftBall = 12;
  static constexpr int kParryLow = 13;
  static constexpr int kParryRight = 14;
  static constexpr int kKickBack = 15;
  static constexpr int kKickBackBehind = 17;
  static constexpr int kBallPickup = 18;
  static constexpr int kBoxOnly = 20;
  static constexpr int kStick = 21;
  static constexpr int kSpentLowBall = 81;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetType(int i);
  int TypePlank() const { return typePlank; }
  void TypePlank(int value) { typePlank = value; }
  // The kind a parent of this name gives, for a target object of this name; `current` when the
  // name gives none.
  static int KindFor(std::string_view parentName, std::string_view ownName, int current);

  void OnFingerTap(const engine::Finger& finger);
  // Only the tap acts; these exist for the gesture library's other events and change nothing.
  void AddCollider(engine::BoxCollider2D& box);
  void OnFingerHeld(const engine::Finger& finger);
  void OnFingerHeldUp(const engine::Finger& finger);
  void OnMultiTap(int count);

  engine::Ref<engine::BoxCollider2D> thisCollider;
  engine::Ref<Player> player;

  std::vector<std::string> calls;

 private:
  bool Inside(engine::Vec2 point) const;
  void PickUpStick();

  int typePlank = kNone;
  engine::InputSubscription tapSubscription_;
};
