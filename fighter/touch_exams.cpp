/*
 * Gives the fighter its intro skip from a tap and its movement from a swipe, each in its own zone.
 * The fighter's object is found at the first enabling, and its Player component is fetched again
 * for each gesture. Both subscriptions are renewed on enabling and ended on disabling.
 */
#include "fighter/touch_exams.h"

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "fighter/touch_examples.h"

namespace {
bool Contains(const engine::Ref<engine::BoxCollider2D>& zone, engine::Vec2 point) {
  return zone && zone->OverlapPoint(point);
}
}  // namespace

void TouchExams::OnEnable() {
  if (!found_) {
    found_ = true;
    player = FindWithTag(ObjectTag::kPlayer);
    playerHealth = Find(SceneName::kHealthManager);
  }
  tap_ = input().SubscribeFingerTap(*this, [this](const engine::Finger& f) { OnFingerTap(f); });
  swipe_ = input().SubscribeFingerSwipe(*this, [this](const engine::Finger& f) { OnFingerSwipe(f); });
}

void TouchExams::OnDisable() {
  input().Unsubscribe(tap_);
  input().Unsubscribe(swipe_);
  tap_ = {};
  swipe_ = {};
}

void TouchExams::OnFingerTap(const engine::Finger& finger) {
  Player* fighter = player ? player->GetComponent<Player>() : nullptr;
  // Without a fighter the tap is dropped silently, whereas OnFingerSwipe logs the same case.
  if (fighter != nullptr && Contains(anyKeySkipIntroCollider, finger.worldPosition.xy())) fighter->SkipIntro();
}

void TouchExams::OnFingerSwipe(const engine::Finger& finger) {
  Player* fighter = player ? player->GetComponent<Player>() : nullptr;
  if (fighter == nullptr) {
    engine::Log::Info("TouchExams: no Player to take the swipe");
    return;
  }
  if (!Contains(movementCollider, finger.worldPosition.xy())) return;
  // The direction rule is borrowed from touchExamples, so both components read a swipe alike: (2,
  // -6) is Down, and an exact diagonal reaches None and moves nothing.
  switch (touchExamples::SwipeDirection(finger.swipeDelta)) {
    case touchExamples::SwipeDir::Up: fighter->SwipeUp(); break;
    case touchExamples::SwipeDir::Down: fighter->SwipeDown(); break;
    case touchExamples::SwipeDir::Left: fighter->SwipeLeft(); break;
    case touchExamples::SwipeDir::Right: fighter->SwipeRight(); break;
    case touchExamples::SwipeDir::None: break;
  }
}
