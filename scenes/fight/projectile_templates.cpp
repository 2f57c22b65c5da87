#include "scenes/fight/projectile_templates.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/fb_tell_collider.h"
#include "fighter/fight_stick_thrown.h"
#include "fighter/fireball.h"
#include "fighter/thrown_object.h"
#include "presentation/destroyer.h"

namespace {
constexpr int kSortingOrder = 12;  // over the bodies, under the hit sparks
constexpr const char* kFxFolder = "fx";
// From the hands (the spawn is 2 above the feet) the box flies 3.9..4.9 above the feet: through
// the bag's top hurt box only.
const engine::Vec2 kFlyingBoxOffset{0, 2.4f};
const engine::Vec2 kFlyingBoxSize{1, 1};
// The thrown object's box sits on its first child with no offset, which the root's turn would
// swing. Centred on the root, the box would stand astride the bag's two hurt boxes (the high hit
// point is 0.24 above their seam) and a shell would knock the bag down twice; the child stands
// 1.2 above the root once the root has turned, so types 1..3 meet only the upper box and the
// ball, 2 lower, meets both.
const engine::Vec2 kThrownBoxSize{1, 2};
constexpr float kThrownBoxLift = 1.2f;
constexpr float kThrownTurnDegrees = 96;  // ThrownObject turns its root so as it starts

// The local spot that the root's turn carries to `lift` straight above the root.
engine::Vec3 BeforeTheTurn(float lift) {
  const float a = -kThrownTurnDegrees * std::numbers::pi_v<float> / 180;
  return {-lift * std::sin(a), lift * std::cos(a), 0};
}
// The rhythm break's fireball burns bluer than the meter's.
const engine::Color kDoubleHitTint{0.6f, 0.8f, 1, 1};

engine::SpriteRenderer& Picture(engine::Object& root, const std::string& controller) {
  auto& sprite = root.AddComponent<engine::SpriteRenderer>();
  sprite.sortingOrder = kSortingOrder;
  sprite.spriteFolder = kFxFolder;
  root.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load("anim/" + controller));
  return sprite;
}

void FlyingBox(engine::Object& root, std::string_view tag) {
  root.tag = std::string(tag);
  auto& box = root.AddComponent<engine::BoxCollider2D>();
  box.offset = kFlyingBoxOffset;
  box.size = kFlyingBoxSize;
  box.SetEnabled(false);  // the spawn clip switches it on as the projectile leaves
}
}  // namespace

namespace ProjectileTemplates {
engine::Prefab Fireball(std::string_view name, int typeFB) {
  return {std::string(name), [typeFB](engine::Object& root) {
            engine::SpriteRenderer& sprite = Picture(root, "fireball.json");
            if (typeFB != ::Fireball::kSingleHit) sprite.color = kDoubleHitTint;
            root.AddComponent<::Fireball>().typeFB = typeFB;
            root.AddComponent<FBTellCollider>();
            FlyingBox(root, PlayerAttackTag::kHeavy);
            root.AddComponent<Destroyer>().timeToDestroy = kLifeCap;
          }};
}

engine::Prefab ThrownFightStick() {
  return {std::string(kThrownStickName), [](engine::Object& root) {
            Picture(root, "thrown_stick.json");
            root.AddComponent<FightStickThrown>();
            FlyingBox(root, PlayerAttackTag::kHP);
            root.AddComponent<Destroyer>().timeToDestroy = kLifeCap;
          }};
}

engine::Prefab Throwable() {
  return {std::string(kThrowableName), [](engine::Object& root) {
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite.sortingOrder = kSortingOrder;
            auto& thrown = root.AddComponent<ThrownObject>();
            for (std::string_view picture : kThrowableSprites) {
              thrown.sprites.push_back(engine::Resources::Find(kThrowableFolder, picture));
            }
            sprite.sprite = thrown.sprites[0];  // no type's picture: a type outside 1..4 keeps it
            root.AddComponent<engine::Animator>().SetController(
                engine::AnimatorController::Load("anim/thrown_object.json"));
            engine::Object& hit = root.scene().CreateObject("HitBox", &root.transform());
            hit.tag = std::string(PlayerAttackTag::kHP);
            hit.transform().SetLocalPosition(BeforeTheTurn(kThrownBoxLift));
            hit.AddComponent<engine::BoxCollider2D>().size = kThrownBoxSize;
          }};
}
}  // namespace ProjectileTemplates
