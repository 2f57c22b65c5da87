// "Player_prime": the fighter's component pair, its body, head and belt sprites on one shared
// controller graph, its hurt and parry boxes and its two stage markers.
#include <string>
#include <string_view>

#include "common/scene_names.h"
#include "common/stage_prop_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/check_clash.h"
#include "fighter/player.h"
#include "fighter/player_anim_events.h"
#include "fighter/player_skills.h"
#include "presentation/fighter_costumes.h"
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
constexpr float kRootScale = 2;  // the body's units are world units about the feet, halved
constexpr int kBodySortingOrder = 10;
constexpr const char* kBodySpriteFolder = "fighter";

// Boxes in world units about the feet (facing right); the builder halves them into body units.
struct Rect {
  float left, right, bottom, top;
};
struct HitBox {
  std::string_view name;
  std::string_view tag;
  Rect rect;
  int clash;  // the CheckClash type: low boxes meet the bag's low blows, high ones its high blows
};
constexpr int kClashLow = CheckClash::kLow, kClashHigh = 2;
// Each reaches one of the bag's hurt boxes only, so a blow never lands twice.
const HitBox kHitBoxes[] = {
    {"HitLP", PlayerAttackTag::kLP, {2.0f, 3.2f, 4.2f, 6.2f}, kClashHigh},
    {"HitLK", PlayerAttackTag::kLK, {1.9f, 3.9f, 1.0f, 2.6f}, kClashLow},
    {"HitHP", PlayerAttackTag::kHP, {1.9f, 3.5f, 4.9f, 6.3f}, kClashHigh},
    {"HitHK", PlayerAttackTag::kHK, {1.9f, 3.5f, 4.4f, 6.0f}, kClashHigh},
};

// On the foot line, where the floor effects' strip reaches it.
const Rect kLandingBox{-0.5f, 0.5f, -0.1f, 0.1f};

// The fighter's receiving boxes. A parry box beats a block box, and both beat a hurt box, when a
// strike enters them together: the first to resolve switches the strike off.
struct ReceivingBox {
  std::string_view tag;
  Rect rect;
  int priority;
  bool enabled;
};
constexpr int kParryPriority = 2;
constexpr int kBlockPriority = 1;
const ReceivingBox kReceivingBoxes[] = {
    {PlayerBoxTag::kPlayerHurtBoxL, {-0.8f, 1.4f, 0.0f, 6.4f}, 0, true},
    {PlayerBoxTag::kPlayerHurtBoxR, {-0.8f, 1.4f, 0.0f, 6.4f}, 0, true},
    {PlayerBoxTag::kLeftParryBox, {-0.2f, 1.7f, 3.0f, 7.4f}, kParryPriority, false},
    {PlayerBoxTag::kRightParryBox, {-0.2f, 1.7f, 2.2f, 4.8f}, kParryPriority, false},
    {PlayerBoxTag::kAirParryBox, {-0.2f, 1.7f, 3.0f, 7.4f}, kParryPriority, false},
    {PlayerBoxTag::kParryLowColl, {-0.2f, 1.7f, 0.0f, 2.2f}, kParryPriority, false},
    {PlayerBoxTag::kBlockBox, {-0.2f, 1.7f, 0.0f, 6.6f}, kBlockPriority, false},
};

engine::BoxCollider2D& AddBox(engine::Scene& scene, engine::Transform& parent, std::string_view name,
                              std::string_view tag, const Rect& r) {
  engine::Object& object = scene.CreateObject(std::string(name), &parent);
  object.tag = std::string(tag);
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.offset = {(r.left + r.right) / 2 / kRootScale, (r.bottom + r.top) / 2 / kRootScale};
  box.size = {(r.right - r.left) / kRootScale, (r.top - r.bottom) / kRootScale};
  return box;
}

engine::Animator& AddSpriteWithController(engine::Object& object, int sortingOrder, const char* controller) {
  object.AddComponent<engine::SpriteRenderer>().sortingOrder = sortingOrder;
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(engine::AnimatorController::Load(controller));
  object.AddComponent<PlayerAnimEvents>();
  return animator;
}

}  // namespace

engine::Object& BuildFighterBody(engine::Scene& scene) {
  // The camera rig glides between the same two objects the fighter's dash advances.
  engine::Object& startMarker = FindOrMakeMarker(scene, SceneName::kStartMarker, kStartMarker);
  engine::Object& endMarker = FindOrMakeMarker(scene, SceneName::kEndMarker, kEndMarker);

  engine::Object& fighter = scene.CreateObject(std::string(SceneName::kPlayerPrime));
  fighter.tag = std::string(ObjectTag::kPlayer);
  fighter.transform().SetPosition(startMarker.transform().position() + kStageSpotOffset);
  fighter.transform().SetLocalScale({kRootScale, kRootScale, 1});

  // Child 0 is the body: the first controller found on the fighter is this one.
  engine::Object& body = scene.CreateObject(std::string(SceneName::kPlayerSprite), &fighter.transform());
  AddSpriteWithController(body, kBodySortingOrder, kBodyController);
  body.GetComponent<engine::SpriteRenderer>()->spriteFolder = kBodySpriteFolder;
  body.AddComponent<FlashWhite>();
  engine::Object& head = scene.CreateObject(std::string(SceneName::kPlayerHead), &fighter.transform());
  AddSpriteWithController(head, kBodySortingOrder + 1, kHeadController);
  engine::Object& belt = scene.CreateObject(std::string(SceneName::kPlayerBelt), &fighter.transform());
  AddSpriteWithController(belt, kBodySortingOrder + 1, kBeltController);
  WearFighterCostumes(body, head, belt);

  // The parry and block boxes are raised only by the clips that key them.
  for (const ReceivingBox& entry : kReceivingBoxes) {
    auto& box = AddBox(scene, body.transform(), entry.tag, entry.tag, entry.rect);
    box.priority = entry.priority;
    box.SetEnabled(entry.enabled);
  }
  for (const HitBox& hit : kHitBoxes) {
    auto& box = AddBox(scene, body.transform(), hit.name, hit.tag, hit.rect);
    box.SetEnabled(false);
    box.gameObject().AddComponent<CheckClash>().type = hit.clash;
  }
  // The landing box: keyed on by the hard hurt's and the knock-out's clips as the fighter hits the floor.
  AddBox(scene, body.transform(), StagePropName::kBottomPlayer, StagePropTag::kBottomPlayer, kLandingBox)
      .SetEnabled(false);

  auto& player = fighter.AddComponent<Player>();
  player.startMarker = startMarker;
  player.endMarker = endMarker;
  player.jumpSpeed = kJumpSpeed;
  fighter.AddComponent<PlayerSkills>().airGrabUnlocked = false;
  return fighter;
}
