/*
 * Describes the fight's effects as prefabs: a name paired with a build function that fills the
 * object it is given when a copy is made. Effect does the shared work of sprite, animation and
 * ending, and the Lifetime passed to it decides how a copy goes away. HitMarker and WallPlanks
 * wrap the build function they get from Effect and add parts after it has run. BrokenWall builds a
 * still sprite by itself, and Throwable passes on a template from ProjectileTemplates. Nothing
 * here keeps state between calls.
 */
#include "scenes/fight/services_templates.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/physics/box_collider_2d.h"
#include "opponent/bag_attack_light.h"
#include "presentation/destroyer.h"
#include "presentation/pool_destroyer.h"
#include "presentation/pool_destroyer_hits.h"
#include "scenes/fight/projectile_templates.h"
#include "stage/wall_break.h"

namespace {
constexpr int kEffectsSortingOrder = 20;  // sparks over the bodies
constexpr engine::Vec2 kPooledStrikeSize{0.6f, 0.6f};
// The broken wall stands a while after the planks have flown, then goes.
constexpr float kBrokenWallLifetime = 3.0f;  // s of game time

enum class Lifetime { Pooled, PooledHit, OneOff };

// The path is made from the bare asset name: "fx_block" loads anim/fx_block.json.
std::shared_ptr<const engine::AnimatorController> Clip(const std::string& asset) {
  return engine::AnimatorController::Load("anim/" + asset + ".json");
}

// Gives the length of the clip in the controller's default state, which is an index into states().
// A null controller or one with no default state gives 0, so callers need no test of their own.
double ClipLength(const engine::AnimatorController* controller) {
  if (controller == nullptr || !controller->defaultState()) return 0;
  return controller->clipOf(controller->states()[*controller->defaultState()]).length();
}

engine::Prefab Effect(const std::string& name, const std::string& asset, Lifetime lifetime) {
  // Asset and lifetime are captured by value because the build function outlives this call. The
  // controller is loaded when a copy is built, not when the prefab is described.
  return {name, [asset, lifetime](engine::Object& root) {
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite.sortingOrder = kEffectsSortingOrder;
            sprite.spriteFolder = "fx";
            auto controller = Clip(asset);
            root.AddComponent<engine::Animator>().SetController(controller);
            switch (lifetime) {
              case Lifetime::Pooled:
                root.AddComponent<PoolDestroyer>();
                break;
              case Lifetime::PooledHit:
                root.AddComponent<PoolDestroyerHits>();
                break;
              case Lifetime::OneOff:
                // The copy lasts as long as its default clip: a 0.4 s clip sets timeToDestroy to
                // 0.4.
                root.AddComponent<Destroyer>().timeToDestroy =
                    static_cast<float>(ClipLength(controller.get()));
                break;
            }
          }};
}
}  // namespace

namespace ServicesTemplates {
engine::Prefab HitPuff() { return Effect("hitPuff", "fx_hit_puff", Lifetime::Pooled); }
engine::Prefab BlockFx() { return Effect("blockFx", "fx_block", Lifetime::Pooled); }
engine::Prefab ParrySparkPooled() { return Effect("parrySparkPooled", "fx_parry_spark", Lifetime::Pooled); }
engine::Prefab StoneHurt() { return Effect("stoneHurtPooled", "fx_stone_hurt", Lifetime::Pooled); }
engine::Prefab HitMarker() {
  engine::Prefab marker = Effect("bagHitPrefab", "fx_hit_marker", Lifetime::PooledHit);
  // Each copy is also the bag's pooled light strike: its box stays off until the relay arms it.
  marker.build = [effect = marker.build](engine::Object& root) {
    // The sprite and animation come first, from the build function Effect made. It was copied into
    // the capture before marker.build was replaced, so this does not call itself.
    effect(root);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = kPooledStrikeSize;
    box.SetEnabled(false);
    root.AddComponent<BagAttackLight>();
  };
  return marker;
}

engine::Prefab ParrySpark() { return Effect("parrySpark", "fx_parry_spark", Lifetime::OneOff); }
engine::Prefab ClashSpark() { return Effect("clashSpark", "fx_clash", Lifetime::OneOff); }
engine::Prefab WaterSpark() { return Effect("hitSpark", "fx_water_spark", Lifetime::OneOff); }
engine::Prefab StoneBreak() { return Effect("stoneHurtFx", "fx_stone_break", Lifetime::OneOff); }
engine::Prefab Thunder() { return Effect("thunderSpark", "fx_thunder", Lifetime::OneOff); }
engine::Prefab WallPlanks() {
  engine::Prefab planks = Effect("planksForWallBreak", "fx_planks", Lifetime::OneOff);
  // The planks' clip is the wall-break animation: it leaves the broken wall and runs the slow motion.
  planks.build = [effect = planks.build](engine::Object& root) {
    effect(root);
    // BrokenWall() only makes the description here; the wall itself is not built along with the
    // planks.
    root.AddComponent<WallBreak>().wallBreakPrefab = BrokenWall();
  };
  return planks;
}

// A still picture with no clip to measure, so its lifetime is a fixed time instead of a ClipLength
// result.
engine::Prefab BrokenWall() {
  return {"brokenWall", [](engine::Object& root) {
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite.sortingOrder = kEffectsSortingOrder - 1;  // behind the flying planks
            sprite.sprite = engine::Resources::Find("fx", "brokenWall");
            root.AddComponent<Destroyer>().timeToDestroy = kBrokenWallLifetime;
          }};
}

engine::Prefab GroundSmoke() { return Effect("groundSmoke", "fx_ground_smoke", Lifetime::OneOff); }
engine::Prefab WoodBreaks() { return Effect("woodBreaks", "fx_wood_break", Lifetime::OneOff); }
engine::Prefab BoardBreak() { return Effect("plankBreak", "fx_board_break", Lifetime::OneOff); }

engine::Prefab Throwable() { return ProjectileTemplates::Throwable(); }
}  // namespace ServicesTemplates
