#include <array>
#include <string>
#include <string_view>

#include "common/bag_names.h"
#include "common/stage_prop_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "opponent/bag_sprite_change.h"
#include "opponent/body_bag_instantion.h"
#include "opponent/hurt_check.h"
#include "opponent/transition_signal.h"
#include "presentation/flash_white.h"
#include "scenes/fight/opponent_parts.h"

namespace {
constexpr const char* kBodyController = "anim/bag_body.controller.json";
constexpr const char* kBodyFolder = "bag";
constexpr float kBodyScale = 1.7f;  // the copy's scale under "emptyForPos"
constexpr int kBodySortingOrder = 10;
// The landing box on the bag's origin line (the fighter's foot line), world units; its landing
// clips key it on when the bag meets the floor.
constexpr float kBottomBoxWidth = 1.0f;
constexpr float kBottomBoxHeight = 0.2f;

// A receiving box in world units about the bag's origin, and whether it starts enabled.
struct BoxSpec {
  std::string_view tag;
  float left, right, bottom, top;
  bool enabled;
  int editorKind;  // 0 where the tag gives the kind
};
// Top and bottom meet at y 3.6, so a fighter hitbox at the stand spot reaches exactly one of them;
// the guard boxes lie over the hurt boxes' front and switch on in their place.
constexpr std::array<BoxSpec, 7> kBoxes = {{
    {BagBoxTag::kTopHurtBox, -1.9f, 0.1f, 3.6f, 7.6f, true, 0},
    {BagBoxTag::kBottomHurtBox, -1.9f, 0.1f, 0.0f, 3.6f, true, 0},
    {BagBoxTag::kBlockBox, -2.1f, -1.5f, 3.6f, 7.6f, false, 0},
    {BagBoxTag::kBottomBlockBox, -2.1f, -1.5f, 0.0f, 3.6f, false, 0},
    {BagBoxTag::kBlockAllBox, -2.1f, -1.5f, 0.0f, 7.6f, false, HurtBoxKind::kBlockAll},
    {BagBoxTag::kPunishedHurtBox, -1.9f, 0.1f, 0.0f, 7.6f, false, 0},
    {BagBoxTag::kClashHurtBox, -2.1f, -1.5f, 0.8f, 6.4f, false, 0},
}};

// The bag's own attacking boxes, keyed on by its attack clips; the arrival box in front of the bag
// turns each into a strike.
struct StrikeBoxSpec {
  std::string_view tag;
  float left, right, bottom, top;
};
constexpr float kAttackLeft = -3.2f, kAttackRight = -2.6f, kAttackBottom = 3.6f, kAttackTop = 5.2f;
constexpr std::array<StrikeBoxSpec, 11> kStrikeBoxes = {{
    {BagStrikeTag::kAttackingR, kAttackLeft, kAttackRight, kAttackBottom, kAttackTop},
    {BagStrikeTag::kAttackingL, kAttackLeft, kAttackRight, kAttackBottom, kAttackTop},
    {BagStrikeTag::kAttackingLHeavy, kAttackLeft, kAttackRight, kAttackBottom, kAttackTop},
    {BagStrikeTag::kAttackingH, kAttackLeft, kAttackRight, kAttackBottom, kAttackTop},
    {BagStrikeTag::kAttackingLow, kAttackLeft, kAttackRight, kAttackBottom, kAttackTop},
    {BagStrikeTag::kAttackingLLight, kAttackLeft, kAttackRight, kAttackBottom, kAttackTop},
    {BagStrikeTag::kAttackingLowLight, kAttackLeft, kAttackRight, kAttackBottom, kAttackTop},
    {BagStrikeTag::kClashBox, -1.9f, -0.9f, 0.8f, 2.8f},
    {BagStrikeTag::kClashBoxHigh, -1.9f, -0.9f, 4.4f, 6.4f},
    {BagStrikeTag::kClashBoxHigh2, -1.9f, -0.9f, 4.4f, 6.4f},
    {BagStrikeTag::kGrabHitBox, -4.5f, -3.3f, 2.0f, 6.0f},
}};

engine::BoxCollider2D& AddTrigger(engine::Object& parent, std::string_view tag, float left, float right, float bottom,
                                  float top) {
  engine::Object& box = parent.scene().CreateObject(std::string(tag), &parent.transform());
  box.tag = std::string(tag);
  auto& collider = box.AddComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  collider.offset = {(left + right) / 2 / kBodyScale, (bottom + top) / 2 / kBodyScale};
  collider.size = {(right - left) / kBodyScale, (top - bottom) / kBodyScale};
  return collider;
}

void AddBox(engine::Object& parent, const BoxSpec& spec) {
  auto& collider = AddTrigger(parent, spec.tag, spec.left, spec.right, spec.bottom, spec.top);
  collider.SetEnabled(spec.enabled);
  collider.gameObject().AddComponent<HurtCheck>().type = spec.editorKind;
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
            engine::Object& strikes =
                root.scene().CreateObject(std::string(BagStrikeSceneName::kBagStrikes), &root.transform());
            for (const StrikeBoxSpec& strike : kStrikeBoxes)
              AddTrigger(strikes, strike.tag, strike.left, strike.right, strike.bottom, strike.top).SetEnabled(false);
            AddTrigger(root, StagePropTag::kBottomBag, -kBottomBoxWidth / 2, kBottomBoxWidth / 2,
                       -kBottomBoxHeight / 2, kBottomBoxHeight / 2)
                .SetEnabled(false);
            root.AddComponent<BodyBagInstantion>();
          }};
}
