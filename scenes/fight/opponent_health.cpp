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
constexpr engine::Vec2 kRockBarSize{380, 16};
constexpr float kRockBarDrop = 30;

constexpr const char* kBarSpriteFolder = "bag_misc";

engine::Image& Fill(engine::Object& parent, const char* name, const char* sprite, engine::Vec2 size, engine::Vec2 at) {
  engine::Object& object = parent.scene().CreateObject(name, &parent.transform());
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = engine::Resources::Find(kBarSpriteFolder, sprite);
  image.type = engine::Image::Type::Filled;
  image.fillMethod = engine::Image::FillMethod::Horizontal;
  image.rectTransform().sizeDelta = size;
  image.rectTransform().anchoredPosition = at;
  return image;
}
}  // namespace

void BuildBagHealth(engine::Scene& scene) {
  engine::Object& bar = scene.CreateObject(std::string(BagSceneName::kBagHealth));
  bar.AddComponent<engine::Canvas>();
  auto& script = bar.AddComponent<BarScript>();
  script.healthFill = Fill(bar, "healthFill", "health_fill", kBarSize, kBarPosition);
  script.rockFill = Fill(bar, "rockFill", "rock_fill", kRockBarSize, {kBarPosition.x, kBarPosition.y - kRockBarDrop});
}
