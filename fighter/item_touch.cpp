/*
 * Collects a dropped item when a finger acts inside its box. Start finds the drop and the box,
 * while OnEnable and OnDisable open and close two input subscriptions that both lead to OnFinger.
 */
#include "fighter/item_touch.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/finger.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "stage/drop.h"

void ItemTouch::Start() {
  dropScript = GetComponent<Drop>();
  itemCollider = GetComponent<engine::BoxCollider2D>();
  if (!dropScript || !itemCollider) {
    engine::Log::Info("ItemTouch: \"" + gameObject().name + "\" lacks its Drop or its box; taps collect nothing");
  }
}

void ItemTouch::OnEnable() {
  // The handler captures this component by pointer, so OnDisable has to end both subscriptions.
  const auto handler = [this](const engine::Finger& finger) { OnFinger(finger); };
  upSubscription_ = input().SubscribeFingerUp(*this, handler);
  tapSubscription_ = input().SubscribeFingerTap(*this, handler);
}

void ItemTouch::OnDisable() {
  input().Unsubscribe(upSubscription_);
  input().Unsubscribe(tapSubscription_);
  upSubscription_ = {};
  tapSubscription_ = {};
}

// A tap also lifts its finger: the drop takes the first of the two and ignores the second.
void ItemTouch::OnFinger(const engine::Finger& finger) {
  // Only x and y are compared, so depth plays no part.
  if (!dropScript || !itemCollider || !itemCollider->OverlapPoint(finger.worldPosition.xy())) return;
  dropScript->ItemClick();
}
