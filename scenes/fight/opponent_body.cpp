#include <array>
#include <string>
#include <string_view>

#include "common/bag_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "opponent/bag_sprite_change.h"
#include "opponent/hurt_check.h"
#include "opponent/transition_signal.h"
#include "presentation/flash_white.h"
#include "scenes/fight/opponent_parts.h"

namespace {
constexpr const char* kBodyController = "anim/bag_body.controller.json";
constexpr const char* kBodyFolder = "bag";
constexpr float kBodyScale = 1.7f;  // the copy's scale under "emptyForPos"
constexpr int kBodySortingOrder = 10;

// A receiving box in world units about the bag's origin, and whether it starts enabled.
struct BoxSpec {
  std::string_view tag;
  float left, right, bottom, top;
  bool enabled;
  int editorKind;  // 0 where the tag gives the kind
};
// Top and bottom meet at y 0, so a fighter hitbox at the stand spot reaches exactly one of them.
constexpr std::array<BoxSpec, 7> kBoxes = {{
    {BagBoxTag::kTopHurtBox, -1.9f, 0.1f, 0.0f, 2.6f, true, 0},
    {BagBoxTag::kBottomHurtBox, -1.9f, 0.1f, -4.35f, 0.0f, true, 0},
    {BagBoxTag::kBlockBox, -2.3f, -1.9f, 0.0f, 2.6f, false, 0},
    {BagBoxTag::kBottomBlockBox, -2.3f, -1.9f, -4.35f, 0.0f, false, 0},
    {BagBoxTag::kBlockAllBox, -2.3f, -1.9f, -4.35f, 2.6f, false, HurtBoxKind::kBlockAll},
    {BagBoxTag::kPunishedHurtBox, -1.9f, 0.1f, -1.0f, 1.6f, false, 0},
    {BagBoxTag::kClashHurtBox, -2.6f, -2.3f, -2.0f, 2.0f, false, 0},
}};

void AddBox(engine::Object& parent, const BoxSpec& spec) {
  engine::Object& box = parent.scene().CreateObject(std::string(spec.tag), &parent.transform());
  box.tag = std::string(spec.tag);
  auto& collider = box.AddComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  collider.offset = {(spec.left + spec.right) / 2 / kBodyScale, (spec.bottom + spec.top) / 2 / kBodyScale};
  collider.size = {(spec.right - spec.left) / kBodyScale, (spec.top - spec.bottom) / kBodyScale};
  collider.SetEnabled(spec.enabled);
  box.AddComponent<HurtCheck>().type = spec.editorKind;
}
}  // namespace

engine::Prefab BagBodyTemplate() {
  return {std::string(BagSceneName::kBodyPrime), [](engine::Object& root) {
            auto& renderer = root.AddComponent<engine::SpriteRenderer>();
            renderer.spriteFolder = kBodyFolder;
            renderer.sortingOrder = kBodySortingOrder;
            root.AddComponent<engine::Animator>().SetController(
                engine::AnimatorController::Load(kBodyController));
            root.AddComponent<FlashWhite>();
            root.AddComponent<BagSpriteChange>();
            root.AddComponent<TransitionSignal>();
            engine::Object& boxes =
                root.scene().CreateObject(std::string(BagSceneName::kBagColliders), &root.transform());
            for (const BoxSpec& spec : kBoxes) AddBox(boxes, spec);
          }};
}
