/*
 * Converts between a content rectangle's place and a 0..1 scroll position. Read and Write both
 * measure through Hidden, which compares the world rectangles of content and view. When nothing is
 * hidden there is no place to measure, and stored_ supplies the answer.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Length(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

}  // namespace

const RectTransform* ScrollRect::View() const {
  if (viewport) return viewport.get();
  return GetComponent<RectTransform>();
}

// The rectangles are filled in only when both content and view exist, so callers test the result
// before using them.
float ScrollRect::Hidden(int axis, Rect& contentRect, Rect& viewRect) const {
  const RectTransform* view = View();
  if (!content || view == nullptr) return 0;
  contentRect = content->WorldRect();
  viewRect = view->WorldRect();
  const float hidden = Length(contentRect, axis) - Length(viewRect, axis);
  return hidden > 0 ? hidden : 0;
}

float ScrollRect::Read(int axis) const {
  Rect contentRect, viewRect;
  const float hidden = Hidden(axis, contentRect, viewRect);
  if (hidden <= 0) return stored_[axis];
  // Content at min = view min - hidden * position.
  return Clamp01((Min(viewRect, axis) - Min(contentRect, axis)) / hidden);
}

void ScrollRect::Write(int axis, float value) {
  if (!std::isfinite(value)) {
    Log::Warn("ScrollRect on '" + gameObject().name + "': refused non-finite scroll position");
    return;
  }
  // Stored before the checks below, so a value set while the content cannot move can still be read
  // back.
  stored_[axis] = Clamp01(value);
  const bool allowed = axis == 0 ? horizontal : vertical;
  Rect contentRect, viewRect;
  const float hidden = Hidden(axis, contentRect, viewRect);
  if (!allowed || hidden <= 0) return;
  const float shift = Min(viewRect, axis) - hidden * stored_[axis] - Min(contentRect, axis);
  // Canvas pixels back to the content's parent space: one parent pixel is the content's drawn
  // length over its own scaled length.
  const Vec3 own = content->transform().localScale();
  const float ownLength = (axis == 0 ? content->size().x * own.x : content->size().y * own.y);
  // A content 200 long in its parent's units and drawn 400 long gives a scale of 2, so a shift of
  // 30 canvas pixels becomes 15. A length near zero falls back to 1 to avoid the division.
  const float parentScale = std::fabs(ownLength) > kTiny ? Length(contentRect, axis) / std::fabs(ownLength) : 1;
  const float local = shift / std::fmax(kTiny, parentScale);
  if (axis == 0) {
    content->anchoredPosition.x += local;
  } else {
    content->anchoredPosition.y += local;
  }
}

}  // namespace engine
