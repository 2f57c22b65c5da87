/*
 * Turns fingers over the fight zones into fighter commands. Touch-downs record which fingers
 * belong to a button, and the later handlers drop those fingers. Held positions are collected one
 * finger at a time and judged together once the frame's fingers are done, while ups, taps and
 * swipes act at once. Subscriptions last from OnEnable to OnDisable, but the scene lookups run
 * only at the first enabling.
 */
#include "fighter/touch_examples.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/call_record.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"

namespace {
// An unassigned zone counts as not touched, so callers need no null check of their own.
bool Contains(const engine::Ref<engine::BoxCollider2D>& zone, engine::Vec2 point) {
  return zone && zone->OverlapPoint(point);
}
}  // namespace

touchExamples::SwipeDir touchExamples::SwipeDirection(engine::Vec2 delta) {
  const float dx = delta.x;
  const float dy = delta.y;
  // A delta of (3, 5) gives Up because 3 < 5, and (-5, 3) gives Left because -5 < -3. Both (4, 4)
  // and (0, 0) fail all four tests and give None.
  if (std::abs(dx) < dy) return SwipeDir::Up;
  if (dy < -std::abs(dx)) return SwipeDir::Down;
  if (dx < -std::abs(dy)) return SwipeDir::Left;
  if (std::abs(dy) < dx) return SwipeDir::Right;
  return SwipeDir::None;
}

void touchExamples::OnEnable() {
  if (!found_) {
    found_ = true;
    if (engine::Object* fighter = FindWithTag(ObjectTag::kPlayer)) player = fighter->GetComponent<Player>();
    bag = FindWithTag(ObjectTag::kBag);
    playerHealth = Find(SceneName::kHealthManager);
    activeBusass = Find(SceneName::kActiveBusass);
    // Done only at the first enabling, so switching this component off and on later does not close
    // a movement zone that has since been opened.
    if (movementCollider) movementCollider->SetEnabled(false);
  }
  engine::Input& in = input();
  subscriptions_.push_back(in.SubscribeFingerDown(*this, [this](const engine::Finger& f) { uiFingers_.Note(f); }));
  subscriptions_.push_back(in.SubscribeFingerSet(*this, [this](const engine::Finger& f) { OnFingerSet(f); }));
  subscriptions_.push_back(in.SubscribeFingerUp(*this, [this](const engine::Finger& f) { OnFingerUp(f); }));
  subscriptions_.push_back(in.SubscribeFingerTap(*this, [this](const engine::Finger& f) { OnFingerTap(f); }));
  subscriptions_.push_back(in.SubscribeFingerSwipe(*this, [this](const engine::Finger& f) { OnFingerSwipe(f); }));
  subscriptions_.push_back(
      in.SubscribeFingersDone(*this, [this](const std::vector<engine::Finger>&) { OnFingersDone(); }));
}

void touchExamples::OnDisable() {
  for (const engine::InputSubscription& s : subscriptions_) input().Unsubscribe(s);
  subscriptions_.clear();
  // Positions collected but not yet judged are dropped, so they cannot count as holds after the
  // next enabling.
  heldThisFrame_.clear();
}

void touchExamples::AnyKeyOn() {
  endGameSkipBool = true;
  RecordCall(calls, "touchExamples", "AnyKeyOn");
}

void touchExamples::CheckActive(bool turnOn) {
  stunColliderOn = turnOn;
  engine::Log::Info(turnOn ? "StunCOll ON" : "StunCOll OFF");
}

void touchExamples::OnFingerSet(const engine::Finger& finger) {
  if (uiFingers_.Owns(finger)) return;
  heldThisFrame_.push_back(finger.worldPosition.xy());
}

void touchExamples::OnFingersDone() {
  // With no held finger the fighter's charge and block state is not touched here; the release
  // calls then come from OnFingerUp.
  if (heldThisFrame_.empty()) return;
  std::vector<engine::Vec2> held;
  // The swap empties the shared list before the return below, so positions do not pile up while
  // there is no fighter.
  held.swap(heldThisFrame_);
  if (!player) {
    engine::Log::Info("touchExamples: no Player for the held zones");
    return;
  }
  auto any = [&held](const std::function<bool(engine::Vec2)>& test) {
    return std::any_of(held.begin(), held.end(), test);
  };
  auto inLow = [this](engine::Vec2 p) { return Contains(heavyCollider, p); };
  auto inHigh = [this](engine::Vec2 p) { return Contains(heavyUPCollider, p); };
  player->chargingHeavy = any(inLow);
  player->chargingHeavy2 = any(inHigh);
  // A finger in one heavy zone alone calls the release that OnFingerUp pairs with the other zone,
  // so sliding between the zones does not need a finger up. A point inside both zones calls
  // neither release.
  if (any([&](engine::Vec2 p) { return inLow(p) && !inHigh(p); })) player->HeavyBtnReleased2();
  if (any([&](engine::Vec2 p) { return inHigh(p) && !inLow(p); })) player->HeavyBtnReleased();
  // One finger in the hold zone is enough to keep the block, whatever the other fingers do; the
  // release is sent only when none of them is there.
  if (any([this](engine::Vec2 p) { return Contains(blockCollider2, p); })) {
    player->BlockWithNunchaku();
  } else {
    player->BlockMethodRelease();
  }
}

void touchExamples::OnFingerUp(const engine::Finger& finger) {
  if (uiFingers_.Owns(finger)) return;
  if (!player) return;
  const engine::Vec2 p = finger.worldPosition.xy();
  // What counts is where the finger lifts, not where it came down. The zones are tested
  // separately, so overlapping ones each get their release.
  if (Contains(heavyCollider, p)) player->HeavyBtnReleased();
  if (Contains(heavyUPCollider, p)) player->HeavyBtnReleased2();
  if (Contains(blockCollider, p)) player->BlockMethodRelease();
}

void touchExamples::OnFingerTap(const engine::Finger& finger) {
  if (uiFingers_.Owns(finger)) return;
  const engine::Vec2 p = finger.worldPosition.xy();
  if (Contains(timedAttackCollider, p)) {
    engine::Log::Info("PRESS ON TIM ATK COLL");
    ActiveBusass* slider = activeBusass ? activeBusass->GetComponent<ActiveBusass>() : nullptr;
    if (slider != nullptr) slider->GetPress();
    else engine::Log::Info("touchExamples: no ActiveBusass to grade the press");
  }
  if (Contains(anyKeySkipIntroCollider, p) && player) player->SkipIntro();
}

void touchExamples::OnFingerSwipe(const engine::Finger& finger) {
  if (uiFingers_.Owns(finger)) return;
  if (!player) return;
  const engine::Vec2 p = finger.worldPosition.xy();
  const SwipeDir dir = SwipeDirection(finger.swipeDelta);
  if (Contains(movementCollider, p)) {
    switch (dir) {
      case SwipeDir::Up: player->SwipeUp(); break;
      case SwipeDir::Down: player->SwipeDown(); break;
      case SwipeDir::Left: player->SwipeLeft(); break;
      case SwipeDir::Right: player->SwipeRight(); break;
      case SwipeDir::None: break;
    }
  }
  // Tested apart from the movement zone: a left swipe where the two overlap gives SwipeLeft first
  // and then DeactivateNunchaku.
  if (Contains(nunchakuOffSwipe, p) && dir == SwipeDir::Left) player->DeactivateNunchaku();
}
