/*
 * Turns taps on the scene's child boxes into punches, kicks and parries. The first enabling fills
 * the zone fields from the children by index and finds the scene objects; each enabling subscribes
 * to touch-downs and taps, and disabling ends both. A touch-down only records button ownership,
 * which the tap handler checks before it looks up the fighter and tests the zones.
 */
#include "fighter/touch_examples2.h"

#include <array>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"

namespace {
// An empty zone field answers false, which is how a missing child or a child without a box ends up
// never matching.
bool Contains(const engine::Ref<engine::BoxCollider2D>& zone, engine::Vec2 point) {
  return zone && zone->OverlapPoint(point);
}
}  // namespace

void TouchExamples2::OnEnable() {
  if (!found_) {
    found_ = true;
    TakeZones();
    player = FindWithTag(ObjectTag::kPlayer);
    bag = FindWithTag(ObjectTag::kBag);
    playerHealth = Find(SceneName::kHealthManager);
    activeBusass = Find(SceneName::kActiveBusass);
  }
  downSubscription_ =
      input().SubscribeFingerDown(*this, [this](const engine::Finger& finger) { uiFingers_.Note(finger); });
  tapSubscription_ =
      input().SubscribeFingerTap(*this, [this](const engine::Finger& finger) { OnFingerTap(finger); });
}

void TouchExamples2::OnDisable() {
  input().Unsubscribe(tapSubscription_);
  input().Unsubscribe(downSubscription_);
  tapSubscription_ = {};
  downSubscription_ = {};
}

void TouchExamples2::TakeZones() {
  // The list order is the contract with the scene: child 0 fills blockCollider and child 16 fills
  // stunCollider. Note that parryLeftCollider2 comes before parryLeftCollider. Moving an entry or
  // a child gives a box another zone's command.
  const std::array<engine::Ref<engine::BoxCollider2D>*, kZoneCount> zones = {
      &blockCollider,      &tiredCollider,       &parryLeftCollider2, &parryLeftCollider, &topCollider,
      &topCollider2,       &bottomCollider,      &bottomCollider2,    &heavyCollider,     &heavyUPCollider,
      &parryRightCollider, &parryRightCollider2, &parryRightCollider3, &itemCollider,     &juggleCollider,
      &parryLowCollider,   &stunCollider};
  const int children = transform().childCount();
  if (children < kZoneCount) {
    engine::Log::Info("TouchExamples2: " + std::to_string(children) + " children, " +
                      std::to_string(kZoneCount) + " zones expected; the missing zones never match");
  }
  // Both limits are needed: with ten children, zones 0 to 9 are filled and the rest stay as they
  // were, while an eighteenth child is ignored.
  for (int i = 0; i < kZoneCount && i < children; ++i) {
    *zones[static_cast<std::size_t>(i)] = transform().GetChild(i)->gameObject().GetComponent<engine::BoxCollider2D>();
  }
}

void TouchExamples2::CheckActive(bool turnOn) {
  stunColliderOn = turnOn;
  engine::Log::Info(turnOn ? "StunCOll ON" : "StunCOll OFF");
}

void TouchExamples2::OnFingerTap(const engine::Finger& finger) {
  if (uiFingers_.Owns(finger)) return;
  Player* fighter = player ? player->GetComponent<Player>() : nullptr;
  if (fighter == nullptr) {
    engine::Log::Info("TouchExamples2: no Player to take the tap");
    return;
  }
  const engine::Vec2 p = finger.worldPosition.xy();
  // The tests are not exclusive: a tap where two zones overlap gives the command of each, in the
  // order written.
  if (!stunColliderOn) {
    if (Contains(topCollider, p)) fighter->pressPunch();
    if (Contains(topCollider2, p)) fighter->pressPunch();
    if (Contains(bottomCollider, p)) fighter->pressKick();
    if (Contains(bottomCollider2, p)) fighter->pressKick();
  }
  if (Contains(parryLeftCollider, p)) fighter->ParryL();
  if (Contains(parryLeftCollider2, p)) fighter->ParryL();
  if (Contains(parryLowCollider, p)) fighter->ParryLow();
  if (Contains(parryRightCollider, p)) fighter->ParryR();
  if (Contains(parryRightCollider2, p)) fighter->ParryR();
  if (Contains(parryRightCollider3, p)) fighter->ParryR();
}
