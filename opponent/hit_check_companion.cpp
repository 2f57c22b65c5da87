/*
 * Answers a strike's trigger contacts by comparing the other box's tag with the parry and hurt
 * tags the subclass supplies, plus the shared block tag. A match first refreshes the anchor
 * positions, then plays its own mix of hit-stop, shake and sparks. The timed parts run as
 * routines, so the contact handler does not wait for them.
 */
#include "opponent/hit_check_companion.h"

#include "common/tags.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "presentation/camera_shake.h"

namespace {
constexpr float kSmokeAfter = 0.4f;  // s
// A fixed point, unlike the sparks, which appear at the anchors.
constexpr engine::Vec3 kSmokeAt{-2, 0, 0};
}  // namespace

void HitCheckCompanion::Awake() {
  if (engine::Object* owner = FindWithTag(ObjectTag::kPlayer)) player = owner->GetComponent<Player>();
}

void HitCheckCompanion::CopyAnchors() {
  // An anchor object that is not set leaves the stored position as it was, zero at first.
  if (parryPositionGO) parryPosition = parryPositionGO->transform().position();
  if (hitKOPOsitionGO) hitKOPosition = hitKOPOsitionGO->transform().position();
}

void HitCheckCompanion::Place(const engine::Prefab& effect, engine::Vec3 at) {
  // An invalid prefab is skipped, so each effect is optional.
  if (effect.valid()) Instantiate(effect, at);
}

void HitCheckCompanion::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == ParryTag()) {
    CopyAnchors();
    StartRoutine(freezeFrame(timeToFreeze1));
    Place(parrySpark, parryPosition);
  }
  if (tag == HurtTag()) {
    CopyAnchors();
    StartRoutine(freezeFrame(timeToFreeze2));
    if (CameraShake* shake = CameraShake::GetInstance()) shake->Shake(amplitudeKO, durationKO);
    StartRoutine(KOEnum());
    Place(hitSpark, hitKOPosition);
    StartRoutine(waitForSmoke());
  }
  if (tag == PlayerBoxTag::kBlockBox) {
    CopyAnchors();
    Place(blockSpark, hitKOPosition);
  }
}

// Only the fighter's own knock-out decides it is down: the companion merely marks its wait.
engine::Routine HitCheckCompanion::KOEnum() {
  KO = true;
  co_await engine::Wait(0);
  KO = false;
}

engine::Routine HitCheckCompanion::waitForSmoke() {
  co_await engine::Wait(kSmokeAfter);
  Place(smokeEffect, kSmokeAt);
}
