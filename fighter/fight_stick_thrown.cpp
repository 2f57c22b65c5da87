/*
 * Start launches one flight routine, and the clip's event switches the hitbox on. Contact and the
 * end of the flight both play the destroy animation and switch the box off, and `stillOn` keeps
 * the flight's end from repeating what a contact already did.
 */
#include "fighter/fight_stick_thrown.h"

#include <string>

#include "common/bag_names.h"
#include "common/projectile_names.h"
#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/projectile_flight.h"

namespace {
constexpr float kLaunchDelay = 0.1f;
constexpr float kFlight = 2;
constexpr float kFlightAfterContact = 4;
constexpr float kFadeSpeed = 2;
constexpr float kSpeedAfterContact = 8;
}  // namespace

void FightStickThrown::Start() {
  fbAnim = GetComponentInChildren<engine::Animator>();
  hitbox = GetComponentInChildren<engine::BoxCollider2D>();
  OnAnimationEvent(std::string(ProjectileAnim::kTurnColliderOn), [this] { TurnColliderOn(); });
  StartRoutine(MoveRight());
}

engine::Routine FightStickThrown::MoveRight() {
  co_await engine::Wait(kLaunchDelay);
  co_await ProjectileFlight::Fly(*this, transform().position(), timeToMoveObj, speed);
  // After a contact this is false, so the destroy trigger is not set a second time when the flight
  // ends.
  if (stillOn) FBDissipate();
  timeToMoveObj = kFlight;
}

// Every touch counts (the stick has no guard of its own); once it has faded it does not fade again.
void FightStickThrown::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string_view tag = other.gameObject().tag;
  if (tag == BagBoxTag::kTopHurtBox || tag == BagBoxTag::kBottomHurtBox || tag == BagBoxTag::kBlockBox) {
    FBCollide();
  }
}

// Slows the stick from 14 to 8 and sets the countdown to 4, in place of the 2 it started with.
void FightStickThrown::FBCollide() {
  stillOn = false;
  timeToMoveObj = kFlightAfterContact;
  speed = kSpeedAfterContact;
  if (fbAnim) fbAnim->SetTrigger(ProjectileAnim::kDestroy);
  SetHitbox(false);
}

// Reached only when the flight ended without a touch.
void FightStickThrown::FBDissipate() {
  speed = kFadeSpeed;
  if (fbAnim) fbAnim->SetTrigger(ProjectileAnim::kDestroy);
  SetHitbox(false);
}

void FightStickThrown::TurnColliderOn() { SetHitbox(true); }

void FightStickThrown::SetHitbox(bool on) {
  if (hitbox) hitbox->SetEnabled(on);
}
