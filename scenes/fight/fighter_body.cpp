// "Player_prime": the fighter's component pair, its body, head and belt sprites on one shared
// controller graph, its hurt and parry boxes and its two stage markers.
#include <string>
#include <string_view>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/player.h"
#include "fighter/player_anim_events.h"
#include "fighter/player_skills.h"
#include "presentation/flash_white.h"
#include "scenes/fight/fight_parts.h"
#include "scenes/fight/fighter_parts.h"

namespace {
constexpr const char* kBodyController = "anim/fighter_body.json";
constexpr const char* kHeadController = "anim/fighter_head.json";
constexpr const char* kBeltController = "anim/fighter_belt.json";
const engine::Vec3 kStartMarker{0, 0, 0};
const engine::Vec3 kEndMarker{13.3f, 0, 0};        // one stage slot further on
const engine::Vec3 kStageSpotOffset{-2.22f, -4.42f, 0};
constexpr float kJumpSpeed = 10;
const engine::Vec2 kHurtBoxSize{0.9f, 3.2f};
const engine::Vec2 kHurtBoxLeft{-0.3f, 1.6f};
const engine::Vec2 kHurtBoxRight{0.3f, 1.6f};
const engine::Vec2 kParryBoxSize{1.2f, 1.2f};
constexpr int kBodySortingOrder = 10;
constexpr const char* kBodySpriteFolder = "fighter";

// The normals' hitboxes, in the body's units (origin at the feet, facing right). Each reaches one
// of the bag's hurt boxes only, so a blow never lands twice.
struct HitBox {
  std::string_view name;
  std::string_view tag;
  engine::Vec2 centre;
  engine::Vec2 size;
};
const HitBox kHitBoxes[] = {
    {"HitLP", PlayerAttackTag::kLP, {2.6f, 2.8f}, {1.2f, 0.5f}},
    {"HitLK", PlayerAttackTag::kLK, {2.6f, 1.0f}, {1.4f, 0.5f}},
    {"HitHP", PlayerAttackTag::kHP, {2.7f, 2.8f}, {1.6f, 0.7f}},
    {"HitHK", PlayerAttackTag::kHK, {2.7f, 2.6f}, {1.6f, 0.8f}},
};

engine::Animator& AddSpriteWithController(engine::Object& object, int sortingOrder, const char* controller) {
  object.AddComponent<engine::SpriteRenderer>().sortingOrder = sortingOrder;
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(engine::AnimatorController::Load(controller));
  object.AddComponent<PlayerAnimEvents>();
  return animator;
}

void AddHitBox(engine::Scene& scene, engine::Transform& parent, const HitBox& hit) {
  engine::Object& object = scene.CreateObject(std::string(hit.name), &parent);
  object.tag = std::string(hit.tag);
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.offset = hit.centre;
  box.size = hit.size;
  box.SetEnabled(false);
}

void AddBox(engine::Scene& scene, engine::Transform& parent, std::string_view tag, engine::Vec2 offset,
            engine::Vec2 size, bool enabled) {
  engine::Object& object = scene.CreateObject(std::string(tag), &parent);
  object.tag = std::string(tag);
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.offset = offset;
  box.size = size;
  box.SetEnabled(enabled);
}

}  // namespace

engine::Object& BuildFighterBody(engine::Scene& scene) {
  // The camera rig glides between the same two objects the fighter's dash advances.
  engine::Object& startMarker = FindOrMakeMarker(scene, SceneName::kStartMarker, kStartMarker);
  engine::Object& endMarker = FindOrMakeMarker(scene, SceneName::kEndMarker, kEndMarker);

  engine::Object& fighter = scene.CreateObject(std::string(SceneName::kPlayerPrime));
  fighter.tag = std::string(ObjectTag::kPlayer);
  fighter.transform().SetPosition(startMarker.transform().position() + kStageSpotOffset);

  // Child 0 is the body: the first controller found on the fighter is this one.
  engine::Object& body = scene.CreateObject(std::string(SceneName::kPlayerSprite), &fighter.transform());
  AddSpriteWithController(body, kBodySortingOrder, kBodyController);
  body.GetComponent<engine::SpriteRenderer>()->spriteFolder = kBodySpriteFolder;
  body.AddComponent<FlashWhite>();
  engine::Object& head = scene.CreateObject(std::string(SceneName::kPlayerHead), &fighter.transform());
  AddSpriteWithController(head, kBodySortingOrder + 1, kHeadController);
  engine::Object& belt = scene.CreateObject(std::string(SceneName::kPlayerBelt), &fighter.transform());
  AddSpriteWithController(belt, kBodySortingOrder + 1, kBeltController);

  AddBox(scene, body.transform(), PlayerBoxTag::kPlayerHurtBoxL, kHurtBoxLeft, kHurtBoxSize, true);
  AddBox(scene, body.transform(), PlayerBoxTag::kPlayerHurtBoxR, kHurtBoxRight, kHurtBoxSize, true);
  // The parry and block boxes are raised only by the clips that key them.
  for (std::string_view tag : {PlayerBoxTag::kLeftParryBox, PlayerBoxTag::kRightParryBox, PlayerBoxTag::kAirParryBox,
                               PlayerBoxTag::kParryLowColl, PlayerBoxTag::kBlockBox}) {
    AddBox(scene, body.transform(), tag, kHurtBoxLeft, kParryBoxSize, false);
  }
  for (const HitBox& hit : kHitBoxes) AddHitBox(scene, body.transform(), hit);

  auto& player = fighter.AddComponent<Player>();
  player.startMarker = startMarker;
  player.endMarker = endMarker;
  player.jumpSpeed = kJumpSpeed;
  fighter.AddComponent<PlayerSkills>().airGrabUnlocked = false;
  return fighter;
}
