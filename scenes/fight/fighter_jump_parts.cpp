// What the jumps and the finisher slider find in the scene: the aerials' and the stomp's
// hitboxes, the jump markers under "pos1", the rhythm-break fireball's template, and the slider
// "ActiveBusass" under "Main Camera" with its dial and its tap box.
#include <string>
#include <string_view>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "scenes/fight/fight_parts.h"
#include "scenes/fight/fighter_parts.h"
#include "scenes/fight/projectile_templates.h"

namespace {
constexpr float kRootScale = 2;  // the body's units are fighter-relative world units halved

struct HitBox {
  std::string_view name;
  std::string_view tag;
  float left, right, bottom, top;  // fighter-relative world units
};
// HitAir reaches the bag's top box at the stand spot and all along the jump's second leg; the
// stomp reaches its bottom box only.
const HitBox kJumpHitBoxes[] = {
    {"HitAir", PlayerAttackTag::kAirPunch, 1.8f, 3.2f, 2.4f, 4.0f},
    {"HitOTG", PlayerAttackTag::kOTG, 1.9f, 3.3f, 0.2f, 1.2f},
};

// The duck lowers both hurt boxes to this height: each box keeps the part below it, and an upper
// part of the same tag, a child the duck clip switches off, covers the rest.
constexpr float kDuckTop = 4.4f;  // fighter-relative world units
constexpr const char* kUpperPart = "Upper";
const std::string_view kHurtBoxes[] = {PlayerBoxTag::kPlayerHurtBoxL, PlayerBoxTag::kPlayerHurtBoxR};

// Local to "pos1": take-off at the stand spot, apex 3.2 higher, landing back at the stand spot.
const engine::Vec3 kJumpMarkers[] = {{-2.22f, -4.42f, 0}, {-1.62f, -1.22f, 0}, {-2.22f, -4.42f, 0}};
constexpr const char* kJumpMarkerNames[] = {"jumpMarker1", "jumpMarker2", "jumpMarker3"};

constexpr int kDoubleHit = 2;  // the rhythm break's fireball hits twice

// The slider, in canvas reference pixels.
constexpr int kSliderSortingOrder = 7;  // just above the fight HUD (6) and the fighter's HUD canvas (5)
const engine::Vec2 kSliderAt{0, 250};
const engine::Vec2 kSliderSize{160, 24};
constexpr float kSliderScale = 5;
const engine::Vec2 kHandleSize{6, 34};
const engine::Color kTrackColour{9 / 255.0f, 104 / 255.0f, 178 / 255.0f, 1};
const engine::Color kGoodColour{1, 0.85f, 0.2f, 1};
const engine::Color kPerfectColour{0.2f, 0.9f, 0.35f, 1};
const engine::Color kHandleColour{0, 0, 0, 1};

// The tap box covers the punch and kick zones: u 0.55..1, v 0.1..0.75 of the unzoomed view.
constexpr float kViewHeight = 17.6f;                   // the fight camera's unzoomed height
constexpr float kViewWidth = kViewHeight * 9.0f / 16;  // on the 9:16 screen
constexpr float kTapU0 = 0.55f, kTapU1 = 1, kTapV0 = 0.1f, kTapV1 = 0.75f;

void AddHitBox(engine::Scene& scene, engine::Transform& body, const HitBox& spec) {
  engine::Object& object = scene.CreateObject(std::string(spec.name), &body);
  object.tag = std::string(spec.tag);
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.offset = {(spec.left + spec.right) / 2 / kRootScale, (spec.bottom + spec.top) / 2 / kRootScale};
  box.size = {(spec.right - spec.left) / kRootScale, (spec.top - spec.bottom) / kRootScale};
  box.SetEnabled(false);
}

// A child of the hurt box, so the hurt's switching of the box's object takes the upper part along.
void SplitForTheDuck(engine::Scene& scene, engine::Transform& body, std::string_view hurtBox) {
  engine::Transform* found = body.Find(hurtBox);
  auto* lower = found ? found->gameObject().GetComponent<engine::BoxCollider2D>() : nullptr;
  if (lower == nullptr) {
    engine::Log::Info("fighter: no \"" + std::string(hurtBox) + "\" for the duck to lower");
    return;
  }
  const float bottom = lower->offset.y - lower->size.y / 2;
  const float top = lower->offset.y + lower->size.y / 2;
  const float split = kDuckTop / kRootScale;
  if (!(split > bottom && split < top)) return;
  engine::Object& upperObject = scene.CreateObject(kUpperPart, found);
  upperObject.tag = std::string(hurtBox);
  auto& upper = upperObject.AddComponent<engine::BoxCollider2D>();
  upper.priority = lower->priority;
  upper.offset = {lower->offset.x, (split + top) / 2};
  upper.size = {lower->size.x, top - split};
  lower->offset.y = (bottom + split) / 2;
  lower->size.y = split - bottom;
}

engine::Image& SliderImage(engine::Scene& scene, engine::Transform& parent, std::string_view name,
                           engine::Color colour) {
  engine::Object& object = scene.CreateObject(std::string(name), &parent);
  engine::RectTransform::Of(object).StretchToParent();
  auto& image = object.AddComponent<engine::Image>();
  image.color = colour;
  image.raycastTarget = false;
  return image;
}
}  // namespace

void BuildFighterJumpParts(engine::Scene& scene, engine::Object& fighter) {
  auto* player = fighter.GetComponent<Player>();
  if (engine::Object* body = scene.Find(SceneName::kPlayerSprite)) {
    for (const HitBox& box : kJumpHitBoxes) AddHitBox(scene, body->transform(), box);
    for (std::string_view hurtBox : kHurtBoxes) SplitForTheDuck(scene, body->transform(), hurtBox);
  } else {
    engine::Log::Info("fighter: no body \"Player_\" for the aerials' hitboxes");
  }
  engine::Object* pos1 = scene.Find(SceneName::kStartMarker);
  if (pos1 == nullptr) {
    engine::Log::Info("fighter: no \"pos1\" for the jump markers");
  } else if (player != nullptr) {
    engine::Ref<engine::Object>* markers[] = {&player->jumpMarker1, &player->jumpMarker2,
                                              &player->jumpMarker3};
    for (int i = 0; i < 3; ++i) {
      engine::Object& marker = scene.CreateObject(kJumpMarkerNames[i], &pos1->transform());
      marker.transform().SetLocalPosition(kJumpMarkers[i]);
      *markers[i] = marker;
    }
  }
  if (player != nullptr) player->fireBallRB = ProjectileTemplates::Fireball(ProjectileTemplates::kFireballRBName, kDoubleHit);
}

void BuildFinisherSlider(engine::Scene& scene) {
  engine::Object* camera = scene.Find(SceneName::kMainCamera);
  if (camera == nullptr) engine::Log::Info("fighter: no \"Main Camera\" to carry the finisher slider");
  // Under the camera, so the tap box follows the stage moves as the touch zones do.
  engine::Object& root =
      scene.CreateObject(std::string(SceneName::kActiveBusass), camera ? &camera->transform() : nullptr);
  root.AddComponent<engine::Canvas>().sortingOrder = kSliderSortingOrder;

  engine::Object& sliderGO = scene.CreateObject(std::string(SceneName::kFinisherSlider), &root.transform());
  engine::RectTransform& frame = engine::RectTransform::Of(sliderGO);
  frame.anchoredPosition = kSliderAt;
  frame.sizeDelta = kSliderSize;
  sliderGO.transform().SetLocalScale({kSliderScale, kSliderScale, 1});
  auto& slider = sliderGO.AddComponent<engine::Slider>();
  slider.minValue = 0;
  slider.maxValue = 1;
  engine::Transform& s = sliderGO.transform();
  SliderImage(scene, s, "Background", kTrackColour);
  SliderImage(scene, s, "GoodArea", kGoodColour);
  for (std::string_view name : {"PerfectArea", "PerfectArea2", "PerfectArea3"}) {
    SliderImage(scene, s, name, kPerfectColour);
  }
  engine::RectTransform::Of(scene.CreateObject("Fill Area", &s)).StretchToParent();
  engine::Object& handleArea = scene.CreateObject("Handle Slide Area", &s);
  engine::RectTransform::Of(handleArea).StretchToParent();
  engine::Image& handle = SliderImage(scene, handleArea.transform(), "Handle", kHandleColour);
  engine::RectTransform& handleRect = handle.rectTransform();
  handleRect.anchorMin = {0, 0};
  handleRect.anchorMax = {0, 1};
  handleRect.sizeDelta = {kHandleSize.x, kHandleSize.y - kSliderSize.y};
  slider.handleRect = handleRect;

  engine::Object& tapBox = scene.CreateObject("TapBox", &root.transform());
  auto& box = tapBox.AddComponent<engine::BoxCollider2D>();
  box.offset = {((kTapU0 + kTapU1) / 2 - 0.5f) * kViewWidth, ((kTapV0 + kTapV1) / 2 - 0.5f) * kViewHeight};
  box.size = {(kTapU1 - kTapU0) * kViewWidth, (kTapV1 - kTapV0) * kViewHeight};
  box.SetEnabled(false);
  tapBox.SetActive(false);
  root.AddComponent<ActiveBusass>();
}
