#pragma once
// A UI slider: a value in [minValue, maxValue] and a handle that shows it across its parent.
//
// Writes are clamped to the range; a non-finite one is refused with a log line and the value
// kept. The handle's anchors (both x anchors, its y anchors untouched) sit at the normalised value,
// so the handle crosses its parent's width as the value goes from minValue to maxValue.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class RectTransform;

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  void SetValue(float v);
  // 0..1 along the range; 0 when the range is empty.
  float normalizedValue() const;

 private:
  void PlaceHandle();
  float value_ = 0;
};

}  // namespace engine
