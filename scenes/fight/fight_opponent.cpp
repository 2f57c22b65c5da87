#include <array>
#include <string>
#include <string_view>

#include "common/bag_names.h"
#include "common/stage_prop_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "scenes/fight/fight_parts.h"
#include "scenes/fight/opponent_parts.h"

namespace {
constexpr const char* kThinkBoxController = "anim/think_box.controller.json";
constexpr const char* kMiscFolder = "bag_misc";
// The bag stands at pos1 + (1.7, -4.44), the carry's start point. pos1 and pos2 are the
// fighter's stage markers; a scene without the rig and the fighter gets them here, one stage
// slot apart.
constexpr engine::Vec3 kPos1{0, 0, 0};
constexpr engine::Vec3 kPos2{13.3f, 0, 0};
constexpr engine::Vec3 kBagFromPos1{1.7f, -4.44f, 0};
constexpr int kOverlaySortingOrder = 11;  // just over the body
constexpr const char* kHintName = "hint123";
constexpr const char* kHintSprite = "think_idle";  // stands for the "1-2-3" hint art
constexpr const char* kStateFlagSprite = "glove";  // a plain shape the colour shows on
constexpr engine::Vec3 kStateFlagFromBag{-0.9f, 8.2f, 0};  // over the bag's head, under the top band

struct OverlaySpec {
  std::string_view name;
  engine::Color tint;
};
// Each look gets its own tint so a tester sees which group shows.
constexpr std::array<OverlaySpec, 4> kOverlayGroups = {{
    {BagSceneName::kDefaultOverlays, {1, 1, 1, 0.25f}},
    {BagSceneName::kRageOverlays, {1, 0.2f, 0.2f, 0.35f}},
    {BagSceneName::kRockOverlays, {0.6f, 0.5f, 0.4f, 0.35f}},
    {BagSceneName::kStoneOverlays, {0.7f, 0.7f, 0.7f, 0.5f}},
}};

engine::SpriteRenderer& Overlay(engine::Object& parent, std::string_view name, const char* sprite) {
  engine::Object& object = parent.scene().CreateObject(std::string(name), &parent.transform());
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Resources::Find(kMiscFolder, sprite);
  renderer.sortingOrder = kOverlaySortingOrder;
  return renderer;
}

void BuildOverlays(engine::Object& bag) {
  engine::Object& root =
      bag.scene().CreateObject(std::string(BagSceneName::kOverlapGraphics), &bag.transform());
  for (const OverlaySpec& group : kOverlayGroups)
    Overlay(root, group.name, "overlay_default").color = group.tint;
  Overlay(root, BagSceneName::kGlow2, "glow2").SetEnabled(false);
  // Children 5 and 6: the pink parry gloves, tinted by the bag at set-up.
  Overlay(root, "gloveL", "glove");
  Overlay(root, "gloveR", "glove");
}

void BuildThinkBox(engine::Scene& scene) {
  engine::Object& box = scene.CreateObject(std::string(BagSceneName::kThinkBox));
  auto& renderer = box.AddComponent<engine::SpriteRenderer>();
  renderer.spriteFolder = kMiscFolder;
  renderer.SetEnabled(false);
  box.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load(kThinkBoxController));
  // The memory attack's hint, shown by the think box's hint clip.
  engine::Object& hint = scene.CreateObject(std::string(kHintName), &box.transform());
  auto& hintRenderer = hint.AddComponent<engine::SpriteRenderer>();
  hintRenderer.spriteFolder = kMiscFolder;
  hintRenderer.sprite = engine::Resources::Find(kMiscFolder, kHintSprite);
  hint.SetActive(false);
}

// The state colour flag over the bag: a developer aid, drawn in developer builds only.
void BuildStateFlag(engine::Object& bag, StatePatternEnemy& enemy) {
  engine::Object& flag = bag.scene().CreateObject(std::string(BagStrikeSceneName::kStateFlag), &bag.transform());
  flag.transform().SetLocalPosition(kStateFlagFromBag);
  auto& renderer = flag.AddComponent<engine::SpriteRenderer>();
  renderer.spriteFolder = kMiscFolder;
  renderer.sprite = engine::Resources::Find(kMiscFolder, kStateFlagSprite);
  renderer.sortingOrder = kOverlaySortingOrder;
  renderer.SetEnabled(bag.scene().world().developerBuild());
  enemy.rendererFlag = renderer;
}
}  // namespace

void BuildOpponent(engine::Scene& scene) {
  engine::Object& pos1 = FindOrMakeMarker(scene, BagSceneName::kPos1, kPos1);
  FindOrMakeMarker(scene, BagSceneName::kPos2, kPos2);
  BuildThinkBox(scene);
  BuildBagHealth(scene);

  engine::Object& bag = scene.CreateObject(std::string(BagSceneName::kBag));
  bag.tag = std::string(ObjectTag::kBag);
  bag.transform().SetLocalPosition(pos1.transform().position() + kBagFromPos1);
  auto& enemy = bag.AddComponent<StatePatternEnemy>();
  scene.CreateObject(std::string(BagSceneName::kEmptyForPos), &bag.transform());
  // Where the floor effects put the bag's landing smoke; it travels with the carry.
  scene.CreateObject(std::string(StagePropName::kBagFloorPosition), &bag.transform());
  BuildOverlays(bag);
  BuildStateFlag(bag, enemy);
  BuildBagStrikeArrival(bag);
  bag.AddComponent<Bag>().bodyPrimeGO = BagBodyTemplate();
}
