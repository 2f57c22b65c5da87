#pragma once
// A scrolling view: `content` moves inside the viewport (the viewport's rectangle, or this
// object's own when no viewport is set).
//
// Normalised positions run 0..1: horizontally 0 shows the content's left edge, 1 its right edge;
// vertically 0 its bottom, 1 its top. Setting one moves the content when it is larger than the
// viewport along that axis and scrolling is allowed there; reading one measures the content when
// it can move, else gives the last value set. Values are clamped; non-finite ones are refused.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Component {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  float horizontalNormalizedPosition() const { return Read(0); }
  float verticalNormalizedPosition() const { return Read(1); }
  void SetHorizontalNormalizedPosition(float value) { Write(0, value); }
  void SetVerticalNormalizedPosition(float value) { Write(1, value); }

 private:
  float Read(int axis) const;
  void Write(int axis, float value);
  // The content's hidden length along an axis (content minus viewport), or 0.
  float Hidden(int axis, Rect& contentRect, Rect& viewRect) const;
  const RectTransform* View() const;

  float stored_[2] = {0, 1};
};

}  // namespace engine
