/*
 * Turns a thrown copy to a fixed angle, dresses it by type and sends it along the shared
 * projectile flight. Start does this once; after that, clip events either launch the flight again
 * from the saved start point or destroy the copy. The type has to be set before Start, since a
 * later change is not applied to the picture or the tag.
 */
#include "fighter/thrown_object.h"

#include <array>
#include <string>
#include <string_view>

#include "common/projectile_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/projectile_flight.h"

namespace {
constexpr float kFlight = 10;
constexpr engine::Vec3 kThrownTurn{0, 0, 96};

// The hit box tag of each type, index = type.
constexpr std::array<std::string_view, 5> kTagByType = {
    "", PlayerAttackTag::kTwistHitBox, PlayerAttackTag::kTwistHitBox, PlayerAttackTag::kHeavy2,
    PlayerAttackTag::kHP};
}  // namespace

void ThrownObject::Start() {
  transform().SetEulerAngles(kThrownTurn);
  ApplyType();
  // Saved before MoveObj, because the first flight and those restarted by the clip are all given
  // this point.
  startPos = transform().position();
  OnAnimationEvent(std::string(ProjectileAnim::kMoveLeft), [this] { MoveLeft(); });
  OnAnimationEvent(std::string(ProjectileAnim::kDestroyObject), [this] { DestroyObject(); });
  MoveObj();
}

void ThrownObject::ApplyType() {
  // Types 1 to 4 pass; 0, 5 or a negative type returns here, which also keeps the index inside
  // kTagByType.
  if (type < 1 || type >= static_cast<int>(kTagByType.size())) return;  // the template's look and tag
  const auto index = static_cast<std::size_t>(type);
  if (auto* renderer = GetComponentInChildren<engine::SpriteRenderer>()) {
    // Picture and tag are independent: with three sprites, type 3 only logs here and still gets
    // its tag below.
    if (index < sprites.size() && sprites[index]) {
      renderer->sprite = sprites[index];
    } else {
      engine::Log::Info("ThrownObject: no picture for type " + std::to_string(type));
    }
  }
  engine::BoxCollider2D* box = nullptr;
  if (transform().childCount() > 0) {
    box = transform().GetChild(0)->gameObject().GetComponentInChildren<engine::BoxCollider2D>();
  }
  if (!box) {
    engine::Log::Info("ThrownObject: no hit box under the first child of " + gameObject().name);
    return;
  }
  box->gameObject().tag = std::string(kTagByType[index]);
}

void ThrownObject::MoveLeft() { MoveObj(); }

void ThrownObject::DestroyObject() { Destroy(gameObject()); }

void ThrownObject::MoveObj() {
  StartRoutine(ProjectileFlight::FlyAndRearm(*this, startPos, timeToMoveObj, speed, delta, kFlight));
}
