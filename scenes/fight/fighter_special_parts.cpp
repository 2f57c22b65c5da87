// What the fighter's specials and meter moves find in the scene: the specials' hitboxes on the
// body, the object shown in its hands, the water glow and the freeze burst, the templates of the
// fireball and the thrown fight stick, and the assist's throw relay.
#include <string>
#include <string_view>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/fireball.h"
#include "fighter/player.h"
#include "fighter/throw_fs_anim_event.h"
#include "presentation/destroyer.h"
#include "scenes/fight/fighter_parts.h"
#include "scenes/fight/projectile_templates.h"

namespace {
constexpr float kBodyScale = 2;  // world units per body unit
constexpr float kBurstLife = 1;  // s a freeze burst stays before it goes
constexpr int kTemplateSortingOrder = 12;
constexpr int kThrowableSortingOrder = 12;
constexpr int kGlowSortingOrder = 9;
const engine::Vec3 kGlowAt{0, 1.7f, 0};
const engine::Vec3 kBurstAt{0, 1.7f, 0};
const engine::Vec3 kHandsAt{0.6f, 1.6f, 0};  // body units: in front of the chest
constexpr const char* kFxFolder = "fx";
// The stand spot, pos1 + (-2.22, -4.42), and 1.3 behind it.
const engine::Vec3 kAssistAt{-2.22f - 1.3f, -4.42f, 0};
constexpr const char* kAssistSpriteName = "AssistSprite";
constexpr const char* kFighterFolder = "fighter";
constexpr const char* kAssistSprite = "fighter_assist_0";
constexpr int kAssistSortingOrder = 4;  // behind the fighter's body
constexpr const char* kFreezeBurstName = "freezeFX";
constexpr const char* kThrowableName = "ThrowableObj";

struct Rect {
  float left, right, bottom, top;  // fighter-relative world units, origin at the feet
};
struct HitBox {
  std::string_view name;
  std::string_view tag;
  Rect rect;
};
// Each box a both-kinds tag reaches only one of the bag's hurt boxes at the stand spot.
const HitBox kSpecialBoxes[] = {
    {"HitUpper", PlayerAttackTag::kHeavyUP, {1.9f, 3.3f, 2.8f, 4.6f}},
    {"HitAir", PlayerAttackTag::kAirPunch, {1.8f, 3.2f, 2.4f, 4.0f}},
    {"HitGrab", PlayerAttackTag::kGrab620, {2.0f, 3.2f, 3.0f, 5.0f}},
    {"HitWindmill", PlayerAttackTag::kHeavy, {1.9f, 3.5f, 4.0f, 5.6f}},
    {"HitTwistKick", PlayerAttackTag::kTwistHitBox, {1.8f, 3.4f, 2.8f, 3.5f}},
    {"HitTwistSweep", PlayerAttackTag::kSweep, {1.9f, 3.7f, 0.3f, 1.3f}},
    {"HitStun", PlayerAttackTag::k1InchPunch, {2.0f, 3.0f, 3.8f, 5.0f}},
    {"HitSuperBreak", PlayerAttackTag::kGuardBreakHitBox, {1.9f, 3.3f, 4.0f, 6.0f}},
    {"HitSuperFinish", PlayerAttackTag::kHeavy2, {1.9f, 3.5f, 4.0f, 5.6f}},
};

void AddHitBox(engine::Scene& scene, engine::Transform& body, const HitBox& spec) {
  // The jumps build the aerials' box too; whichever comes first makes it.
  for (engine::Transform* child : body.children()) {
    if (child->gameObject().name == spec.name) return;
  }
  engine::Object& object = scene.CreateObject(std::string(spec.name), &body);
  object.tag = std::string(spec.tag);
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  const Rect& r = spec.rect;
  box.offset = {(r.left + r.right) / 2 / kBodyScale, (r.bottom + r.top) / 2 / kBodyScale};
  box.size = {(r.right - r.left) / kBodyScale, (r.top - r.bottom) / kBodyScale};
  box.SetEnabled(false);
}

void BurstLook(engine::Object& root) {
  auto& renderer = root.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Resources::Find(kFxFolder, "thunder_0");
  renderer.sortingOrder = kTemplateSortingOrder;
}

// The recovery cancel's copies look like be-water's burst and go after a second.
engine::Prefab FreezeBurst() {
  return {kFreezeBurstName, [](engine::Object& root) {
            BurstLook(root);
            root.AddComponent<Destroyer>().timeToDestroy = kBurstLife;
          }};
}
// The assist stands behind the fighter, on the stage's first marker; its picture shows only while
// its call clips key it on.
void PlaceAssist(engine::Scene& scene, engine::Object& assist) {
  if (engine::Object* pos1 = scene.Find(SceneName::kStartMarker)) {
    assist.transform().SetParent(&pos1->transform(), false);
  } else {
    engine::Log::Info("fighter: no \"pos1\" for the assist; it stands at the origin");
  }
  assist.transform().SetLocalPosition(kAssistAt);
  assist.transform().SetLocalScale({kBodyScale, kBodyScale, 1});
  engine::Object& picture = scene.CreateObject(kAssistSpriteName, &assist.transform());
  auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Resources::Find(kFighterFolder, kAssistSprite);
  renderer.sortingOrder = kAssistSortingOrder;
  picture.SetActive(false);
}
}  // namespace

void BuildFighterSpecialParts(engine::Scene& scene, engine::Object& fighter) {
  auto* player = fighter.GetComponent<Player>();
  if (player == nullptr) {
    engine::Log::Info("fighter: no Player for the specials' parts");
    return;
  }
  if (engine::Object* body = scene.Find(SceneName::kPlayerSprite)) {
    for (const HitBox& box : kSpecialBoxes) AddHitBox(scene, body->transform(), box);
    engine::Object& held = scene.CreateObject(kThrowableName, &body->transform());
    held.transform().SetLocalPosition(kHandsAt);
    auto& renderer = held.AddComponent<engine::SpriteRenderer>();
    renderer.sortingOrder = kThrowableSortingOrder;
    renderer.SetEnabled(false);  // shown only while something is in the hands
    player->throwableObj = renderer;
  } else {
    engine::Log::Info("fighter: no body \"Player_\" for the specials' hitboxes");
  }
  // Shield throws 1..3 and the caught ball at 4 show what their thrown copies show.
  for (std::string_view name : ProjectileTemplates::kThrowableSprites) {
    player->throwableSprites.push_back(engine::Resources::Find(ProjectileTemplates::kThrowableFolder, name));
  }
  if (engine::Object* glow = scene.Find(SceneName::kWaterGlow)) {
    glow->transform().SetParent(&fighter.transform(), false);
    glow->transform().SetLocalPosition(kGlowAt);
    if (auto* renderer = glow->GetComponent<engine::SpriteRenderer>()) {
      renderer->sprite = engine::Resources::Find(kFxFolder, "water_spark_0");
      renderer->sortingOrder = kGlowSortingOrder;
      renderer->SetEnabled(false);
    }
  }
  player->freezeFXPrefab = FreezeBurst();
  engine::Object& burst = scene.CreateObject(kFreezeBurstName, &fighter.transform());
  burst.transform().SetLocalPosition(kBurstAt);
  BurstLook(burst);
  burst.SetActive(false);
  player->freezeFX = burst;
  player->fireBall = ProjectileTemplates::Fireball(ProjectileTemplates::kFireballName, Fireball::kSingleHit);
  player->fightStickPref = ProjectileTemplates::ThrownFightStick();
  if (engine::Object* assist = scene.Find(SceneName::kAssist)) {
    PlaceAssist(scene, *assist);
    assist->AddComponent<ThrowFSAnimEvent>();
  } else {
    engine::Log::Info("fighter: no \"Assist\" for the fight stick's throw");
  }
}
