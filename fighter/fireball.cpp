/*
 * A flight routine runs from Start, and the first contact starts a second routine beside it that
 * changes speed, tag and hitbox while the flight goes on. The two share `speed` and
 * `timeToMoveObj`, so the contact steps shape a flight already under way.
 */
#include "fighter/fireball.h"

#include "common/bag_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/projectile_flight.h"
#include "common/projectile_names.h"

namespace {
constexpr float kLaunchDelay = 0.1f;
constexpr float kFlight = 2;
constexpr float kFlightAfterContact = 4;
constexpr float kFadeSpeed = 2;
constexpr float kSingleHitSlide = 6, kSingleHitSlideTime = 0.17f;
constexpr float kSecondHitPush = 10, kSecondHitPushTime = 0.07f;
constexpr float kSecondHitSlide = 2, kSecondHitWindUp = 0.1f, kSecondHitLive = 0.05f;
}  // namespace

void Fireball::Start() {
  fbAnim = GetComponentInChildren<engine::Animator>();
  hitbox = GetComponentInChildren<engine::BoxCollider2D>();
  StartRoutine(MoveRight());
}

engine::Routine Fireball::MoveRight() {
  co_await engine::Wait(kLaunchDelay);
  co_await ProjectileFlight::Fly(*this, transform().position(), timeToMoveObj, speed);
  if (stillOn) FBDissipate();
  timeToMoveObj = kFlight;
}

void Fireball::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  // The double hit switches its box on again, which can touch the bag anew; without this latch
  // that touch would start another sequence.
  if (fbColliding) return;
  const std::string_view tag = other.gameObject().tag;
  if (tag == BagBoxTag::kTopHurtBox || tag == BagBoxTag::kBottomHurtBox || tag == BagBoxTag::kBlockBox) {
    FBCollide();
  }
}

void Fireball::FBCollide() {
  timeToMoveObj = kFlightAfterContact;
  fbColliding = true;
  if (typeFB == kSingleHit) {
    StartRoutine(RegularFBCollide());
  } else {
    StartRoutine(SecondHitOfFB());
  }
}

engine::Routine Fireball::RegularFBCollide() {
  Collide();
  // Nothing in this sequence switches the box back on, so a single hit stays single.
  SetHitbox(false);
  speed = kSingleHitSlide;
  co_await engine::Wait(kSingleHitSlideTime);
  speed = 0;
  Collide();
}

// Timed from contact: 0.07 s at speed 10, 0.1 s at speed 2, then a stop. The box is therefore live
// from about 0.17 s to 0.22 s.
engine::Routine Fireball::SecondHitOfFB() {
  speed = kSecondHitPush;
  SetHitbox(false);
  co_await engine::Wait(kSecondHitPushTime);
  speed = kSecondHitSlide;
  // The tag changes while the box is off, so the second blow is already marked heavy when the box
  // comes on.
  if (hitbox) hitbox->gameObject().tag = std::string(PlayerAttackTag::kHeavy2);
  co_await engine::Wait(kSecondHitWindUp);
  speed = 0;
  Collide();
  SetHitbox(true);
  co_await engine::Wait(kSecondHitLive);
  SetHitbox(false);
}

void Fireball::FBDissipate() {
  speed = kFadeSpeed;
  Collide();
  SetHitbox(false);
}

void Fireball::TurnColliderOn() { SetHitbox(true); }

void Fireball::SetHitbox(bool on) {
  if (hitbox) hitbox->SetEnabled(on);
}

void Fireball::Collide() {
  if (fbAnim) fbAnim->SetTrigger(ProjectileAnim::kCollide);
}
