#include <string>

#include "common/scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fight/rhythm_bar.h"
#include "scenes/fight/services_parts.h"

namespace {
// Reference pixels (1080 x 1920 canvas): a row of segments under the bag's health bar.
// The first of nine segments: the row is centred on (-207, 567), where the tutorial points.
constexpr engine::Vec2 kMeterPosition{-399, 567};
constexpr engine::Vec2 kSegmentSize{44, 26};
constexpr float kSegmentGap = 4;
}  // namespace

void BuildRhythmMeter(engine::Scene& scene) {
  engine::Object& prime = scene.CreateObject(std::string(SceneName::kRhythmBarPrime));
  prime.AddComponent<engine::Canvas>();
  for (int i = 0; i < RhythmBar::kSegments; ++i) {
    engine::Object& segment = scene.CreateObject("bar" + std::to_string(i + 1), &prime.transform());
    auto& image = segment.AddComponent<engine::Image>();
    auto& rect = image.rectTransform();
    rect.sizeDelta = kSegmentSize;
    rect.anchoredPosition = {kMeterPosition.x + static_cast<float>(i) * (kSegmentSize.x + kSegmentGap),
                             kMeterPosition.y};
  }
  prime.AddComponent<RhythmBar>();
}
