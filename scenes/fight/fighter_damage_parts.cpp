// What the fighter's damage intake and heavy charge find in the scene: the hearts under the
// fighter's canvas, the charge balls' flashes, the damage glow, the grab check and the heavies'
// hitboxes. Sizes are in the body's units (fighter-relative world units halved).
#include <string>
#include <string_view>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fighter/grab_check.h"
#include "fighter/player_health.h"
#include "scenes/fight/fighter_parts.h"

namespace {
constexpr const char* kHeartsFolder = "hud_hearts";
constexpr const char* kHudFolder = "hud";
constexpr const char* kChargeBallController = "anim/fighter_charge_ball.json";
const engine::Vec2 kHealthAnchor{-360, 540};  // canvas pixels from the centre
constexpr float kHeartSize = 80;
constexpr float kHeartSpacing = 90;
const engine::Vec2 kUnderlaySize{300, 110};
constexpr float kActionIconSize = 60;
const engine::Vec3 kGlowAt{0, 1.7f, 0};  // over the body's middle
constexpr int kGlowSortingOrder = 9;     // just behind the body

struct Box {
  std::string_view name;
  std::string_view tag;
  engine::Vec2 centre;
  engine::Vec2 size;
};
// The heavies' hitboxes, keyed by their clips. Each reaches one of the bag's hurt boxes only:
// the spin kick the top one, the sweep the bottom one.
const Box kHeavyBoxes[] = {
    {"SpinKickBox", PlayerAttackTag::kHeavy, {1.35f, 2.4f}, {0.8f, 0.8f}},
    {"SweepBox", PlayerAttackTag::kSweep, {1.4f, 0.4f}, {0.9f, 0.5f}},
};
const Box kGrabCheckBox{SceneName::kGrabCheck, "", {0.15f, 1.6f}, {1.1f, 3.2f}};

engine::Object& Element(engine::Scene& scene, std::string_view name, engine::Transform& parent, engine::Vec2 at,
                        engine::Vec2 size) {
  engine::Object& object = scene.CreateObject(std::string(name), &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  object.AddComponent<engine::Image>();
  return object;
}

PlayerHealth::SpriteList Sprites(std::initializer_list<std::string_view> names) {
  PlayerHealth::SpriteList out;
  for (std::string_view name : names) out.push_back(engine::Resources::Find(kHeartsFolder, name));
  return out;
}

void BuildHearts(engine::Scene& scene, engine::Transform& canvas) {
  engine::Object& manager = scene.CreateObject(std::string(SceneName::kHealthManager), &canvas);
  manager.AddComponent<engine::RectTransform>().anchoredPosition = kHealthAnchor;
  auto& health = manager.AddComponent<PlayerHealth>();
  health.healthImages = Sprites({"heart_half", "heart_full"});
  health.healthUnderlayImages = Sprites({"health_underlay_0", "health_underlay_1", "health_underlay_2"});
  health.actionImages = Sprites({"action_health", "action_stamina", "action_heavy", "action_nunchaku"});
  engine::Object& underlay = Element(scene, SceneName::kUIhealthStringImg, manager.transform(), {}, kUnderlaySize);
  engine::Ref<engine::Object>* hearts[] = {&health.life1A, &health.life2A, &health.life3A};
  float x = -kHeartSpacing;
  for (int i = 0; i < 3; ++i) {
    const std::string number = std::to_string(i + 1);
    // An empty heart under each one, on the band, so a lost heart still shows as a lost heart.
    Element(scene, "heartSocket" + number, underlay.transform(), {x, 0}, {kHeartSize, kHeartSize})
        .GetComponent<engine::Image>()
        ->sprite = engine::Resources::Find(kHeartsFolder, "heart_empty");
    *hearts[i] = Element(scene, "life" + number + "A", manager.transform(), {x, 0}, {kHeartSize, kHeartSize});
    x += kHeartSpacing;
  }
}

void AddFlashes(engine::Scene& scene, std::string_view ballName) {
  engine::Object* ball = scene.Find(ballName);
  if (ball == nullptr) {
    engine::Log::Info("fighter HUD: no \"" + std::string(ballName) + "\" to give a flash");
    return;
  }
  if (auto* image = ball->GetComponent<engine::Image>(); image && ballName != SceneName::kChargeBallHolder) {
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Radial360;
    image->SetFillAmount(0);
  }
  const auto* rect = ball->GetComponent<engine::RectTransform>();
  const engine::Vec2 size = rect ? rect->sizeDelta : engine::Vec2{kHeartSize, kHeartSize};
  // Round flashes over round balls: a full ball flashes white, a cut-short one rings.
  for (std::string_view flash : {"Flash", "FlashIncomplete"}) {
    engine::Object& image = Element(scene, flash, ball->transform(), {}, size);
    image.GetComponent<engine::Image>()->sprite = engine::Resources::Find(kHudFolder, "ChargeBall" + std::string(flash));
    image.SetActive(false);
  }
  ball->AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load(kChargeBallController));
}

engine::Object& AddBox(engine::Scene& scene, engine::Transform& parent, const Box& spec, bool enabled) {
  engine::Object& object = scene.CreateObject(std::string(spec.name), &parent);
  object.tag = std::string(spec.tag);
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.offset = spec.centre;
  box.size = spec.size;
  box.SetEnabled(enabled);
  return object;
}
}  // namespace

void BuildFighterDamageHud(engine::Scene& scene, engine::Transform& canvas) {
  BuildHearts(scene, canvas);
  if (engine::Object* holder = scene.Find(SceneName::kChargeBallHolder)) {
    if (auto* image = holder->GetComponent<engine::Image>()) image->color = engine::Color{1, 1, 1, 0};
  }
  for (std::string_view name : {SceneName::kChargeBallHolder, SceneName::kChargeBall, SceneName::kChargeBall2,
                                SceneName::kChargeBall3}) {
    AddFlashes(scene, name);
  }
  // The quick-action icon sits on the HUD's yin-yang; the hearts read it as its first child image.
  if (engine::Object* yinYang = scene.FindWithTag(DamageTag::kActionImage)) {
    Element(scene, SceneName::kActionIcon, yinYang->transform(), {}, {kActionIconSize, kActionIconSize});
  }
}

void BuildFighterDamageParts(engine::Scene& scene, engine::Object& fighter) {
  if (engine::Object* glow = scene.Find(SceneName::kDamageGlow)) {
    glow->transform().SetParent(&fighter.transform(), false);
    glow->transform().SetLocalPosition(kGlowAt);
    if (auto* renderer = glow->GetComponent<engine::SpriteRenderer>()) {
      renderer->sprite = engine::Resources::Find(kHeartsFolder, "damage_glow");
      renderer->sortingOrder = kGlowSortingOrder;
      renderer->SetEnabled(false);
    }
  }
  AddBox(scene, fighter.transform(), kGrabCheckBox, true).AddComponent<GrabCheck>();
  engine::Object* body = scene.Find(SceneName::kPlayerSprite);
  if (body == nullptr) {
    engine::Log::Info("fighter: no body \"Player_\" for the heavies' hitboxes");
    return;
  }
  for (const Box& box : kHeavyBoxes) AddBox(scene, body->transform(), box, false);
}
