#pragma once
// A scrolling view: `content` moves inside the viewport (the viewport's rectangle, or this
// object's own when no viewport is set).
//
// Normalised positions run 0..1: horizontally 0 shows the content's left edge, 1 its right edge;
// vertically 0 its bottom, 1 its top. Setting one moves the content when it is larger than the
// viewport along that axis and scrolling is allowed there; reading one measures the content when
// it can move, else gives the last value set. Values are clamped; non-finite ones are refused.
//
// Dragging: a finger that comes down inside the viewport and moves past the tap distance drags
// the content along the allowed axes by its movement in reference pixels, without inertia, kept
// inside the content's extent unless the movement is Unrestricted. onBeginDrag and onEndDrag
// tell when; a finger that has begun a drag clicks no button.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/input_subscription.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

struct Finger;

class ScrollRect : public Component {
 public:
  enum class MovementType { Clamped, Unrestricted };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  UiEvent<> onBeginDrag;
  UiEvent<> onEndDrag;
  bool dragging() const { return dragging_; }

  void OnEnable() override;
  void OnDisable() override;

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

  // scroll_rect_drag.cpp
  void FingerDown(const Finger& finger);
  void FingerSet(const Finger& finger);
  void FingerUp(const Finger& finger);
  void EndDrag();
  Vec2 Kept(Vec2 shift) const;

  float stored_[2] = {0, 1};
  InputSubscription downs_, sets_, ups_;
  int finger_ = -1;  // the finger that came down inside the view, -1 none
  Vec2 lastCanvas_;
  bool dragging_ = false;
};

}  // namespace engine
