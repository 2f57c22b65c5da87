/*
 * Keeps a value within two limits and places a handle by it; the handle is moved only from
 * SetValue.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::SetValue(float v) {
  if (!std::isfinite(v)) {
    Log::Warn("Slider: non-finite value refused on " + gameObject().name);
    return;
  }
  // The limits may be given in reverse, while std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  value_ = std::clamp(v, lo, hi);
  PlaceHandle();
}

float Slider::normalizedValue() const {
  const float span = maxValue - minValue;
  // Written as a negation so that a NaN span also gives 0.
  if (!(std::abs(span) > 0)) return 0;
  // Reversed limits work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::PlaceHandle() {
  RectTransform* handle = handleRect.get();
  if (handle == nullptr) return;
  const float n = normalizedValue();
  handle->anchorMin.x = n;
  handle->anchorMax.x = n;
}

}  // namespace engine
