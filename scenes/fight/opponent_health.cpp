#include <string>

#include "common/bag_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "opponent/bar_script.h"
#include "scenes/fight/opponent_parts.h"

namespace {
// Reference pixels (1080 x 1920 canvas): across the top right, over the rhythm meter.
// It starts right of the experience bar's count, which it would otherwise hide.
constexpr engine::Vec2 kBarPosition{340, 820};
constexpr engine::Vec2 kBarSize{380, 40};
constexpr engine::Vec2 kRockBarPosition{340, 790};
constexpr engine::Vec2 kRockBarSize{380, 16};
constexpr engine::Vec2 kRockFrameSize{388, 24};
constexpr engine::Vec2 kRockIconSize{28, 28};
constexpr float kRockIconLeft = -212;  // just left of the stone bar
constexpr engine::Vec2 kXMarkSize{44, 44};
constexpr float kXMarkLeft = -214;  // just left of the health bar
// The rage meter rides a row across the top centre, under the HUD's counters; it starts off the right edge
// (x 700) and drains off the left one.
constexpr engine::Vec2 kRageRowPosition{0, 420};
constexpr engine::Vec2 kRageRowSize{1080, 24};
constexpr engine::Vec2 kRageMeterStart{700, 43};
constexpr engine::Vec2 kRageMeterSize{300, 24};
constexpr engine::Color kDelayedTint{1, 1, 1, 0.9f};
constexpr engine::Color kRockFrameTint{0.1f, 0.1f, 0.12f, 1};
constexpr engine::Color kRockBackTint{0.25f, 0.25f, 0.28f, 1};
constexpr engine::Color kRockUnderlayTint{1, 1, 1, 0.55f};

constexpr const char* kBarSpriteFolder = "bag_misc";

engine::Object& Group(engine::Object& parent, const char* name, engine::Vec2 at, engine::Vec2 size) {
  engine::Object& object = parent.scene().CreateObject(name, &parent.transform());
  auto& rect = engine::RectTransform::Of(object);
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return object;
}

engine::Image& Picture(engine::Object& parent, const char* name, const char* sprite, engine::Vec2 size,
                       engine::Vec2 at = {}) {
  engine::Object& object = parent.scene().CreateObject(name, &parent.transform());
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = engine::Resources::Find(kBarSpriteFolder, sprite);
  image.raycastTarget = false;
  image.rectTransform().sizeDelta = size;
  image.rectTransform().anchoredPosition = at;
  return image;
}

engine::Image& Fill(engine::Object& parent, const char* name, const char* sprite, engine::Vec2 size, float amount) {
  engine::Image& image = Picture(parent, name, sprite, size);
  image.type = engine::Image::Type::Filled;
  image.fillMethod = engine::Image::FillMethod::Horizontal;
  image.SetFillAmount(amount);
  return image;
}
}  // namespace

void BuildBagHealth(engine::Scene& scene) {
  engine::Object& bar = scene.CreateObject(std::string(BagSceneName::kBagHealth));
  bar.AddComponent<engine::Canvas>();
  auto& script = bar.AddComponent<BarScript>();

  // Child 0: the health fills. The delayed fill comes first so it draws behind the front one.
  engine::Object& health = Group(bar, "healthBar", kBarPosition, kBarSize);
  script.staminaContent2 = Fill(health, "staminaContent2", "health_fill_delayed", kBarSize, 1);
  script.staminaContent2->color = kDelayedTint;
  script.staminaContent = Fill(health, "staminaContent", "health_fill", kBarSize, 1);
  script.Xmark = Picture(health, "Xmark", "health_xmark", kXMarkSize, {kXMarkLeft, 0});

  // Child 1: the stone armour's bar, empty until the armour goes up. The script finds its fills
  // by place: the underlay at 3, the fill at 4.
  engine::Object& rock = Group(bar, "rockBar", kRockBarPosition, kRockBarSize);
  Picture(rock, "rockFrame", "rock_fill", kRockFrameSize).color = kRockFrameTint;
  Picture(rock, "rockBack", "rock_fill", kRockBarSize).color = kRockBackTint;
  Picture(rock, "rockIcon", "rock_icon", kRockIconSize, {kRockIconLeft, 0});
  Fill(rock, "rockHealthContentUnderlay", "rock_fill", kRockBarSize, 0).color = kRockUnderlayTint;
  Fill(rock, "rockHealthContent", "rock_fill", kRockBarSize, 0);

  // Child 2: the rage meter's row, with the meter at its child 0.
  engine::Object& rage = Group(bar, "rageBar", kRageRowPosition, kRageRowSize);
  Picture(rage, "rageMeter", "rage_meter", kRageMeterSize, kRageMeterStart);
}
