/*
 * Turns anchors, pivot, offsets and scale into a rectangle in reference pixels. ComputeFrame does
 * the work, recursing through the parent rectangles until it meets a root canvas or runs out of
 * parents, and the world-space queries are read from its result. Nothing is cached, so a change to
 * a parent shows in the next query.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

Rect Normalised(Vec2 origin, Vec2 extent) {
  Rect r{origin.x, origin.y, extent.x, extent.y};
  // A negative scale or size gives a negative extent: x 100 with width -40 becomes x 60 with width
  // 40.
  if (r.width < 0) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

}  // namespace

Vec2 RectTransform::offsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition + Mul(sizeDelta, Vec2{1, 1} - pivot); }

void RectTransform::SetOffsetMin(Vec2 value) {
  const Vec2 shift = value - offsetMin();
  sizeDelta = sizeDelta - shift;
  // Moving the position by the pivot's complement keeps the opposite corner still. With pivot 0.5,
  // size 100 and position 0, changing the offset from -50 to -30 gives size 80 and position 10, so
  // offsetMax stays 50.
  anchoredPosition = anchoredPosition + Mul(shift, Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 value) {
  const Vec2 shift = value - offsetMax();
  sizeDelta = sizeDelta + shift;
  anchoredPosition = anchoredPosition + Mul(shift, pivot);
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

RectTransform* RectTransform::parentRect() const {
  for (const Transform* p = transform().parent(); p != nullptr; p = p->parent()) {
    if (auto* rect = p->gameObject().GetComponent<RectTransform>()) return rect;
  }
  return nullptr;
}

bool RectTransform::isRootCanvas() const {
  const Canvas* canvas = GetComponent<Canvas>();
  return canvas != nullptr && canvas->isRootCanvas();
}

RectTransform::Frame RectTransform::ComputeFrame() const {
  const Frame reference{{kReferenceRect.width, kReferenceRect.height}, {kReferenceRect.x, kReferenceRect.y}};
  if (isRootCanvas()) return reference;
  const RectTransform* parent = parentRect();
  const Frame outer = parent != nullptr ? parent->ComputeFrame() : reference;
  // The element in its parent's unscaled space, then scaled about its pivot by its own scale.
  const Vec2 anchorSpan = Mul(anchorMax - anchorMin, outer.size);
  // Anchors from 0 to 1 in a parent 1080 wide with a sizeDelta of -80 give a width of 1000.
  const Vec2 mySize = anchorSpan + sizeDelta;
  const Vec2 anchorPoint = Mul(anchorMin, outer.size) + Mul(pivot, anchorSpan);
  const Vec2 pivotPoint = anchorPoint + anchoredPosition;
  const Vec3 s = transform().localScale();
  const Vec2 own{s.x, s.y};
  // Only the distance from pivot to corner is scaled, so the pivot stays put. For that width, with
  // the pivot at 540 and halfway across, the corner is at 40 unscaled and at 290 at scale 0.5.
  const Vec2 lowerLeft = pivotPoint - Mul(Mul(pivot, mySize), own);
  // The corner is in the parent's local units, so the parent's scale converts it before its origin
  // is added.
  return {mySize, outer.origin + Mul(lowerLeft, outer.scale), Mul(outer.scale, own)};
}

Rect RectTransform::WorldRect() const {
  const Frame frame = ComputeFrame();
  return Normalised(frame.origin, Mul(frame.size, frame.scale));
}

Vec2 RectTransform::size() const { return ComputeFrame().size; }

Vec2 RectTransform::worldPivot() const {
  const Frame frame = ComputeFrame();
  return frame.origin + Mul(Mul(pivot, frame.size), frame.scale);
}

void RectTransform::SetWorldPivot(Vec2 point) {
  if (isRootCanvas()) return;
  const RectTransform* parent = parentRect();
  const Vec2 scale = parent != nullptr ? parent->ComputeFrame().scale : Vec2{1, 1};
  // A parent scaled to nothing has no point to move to.
  if (scale.x == 0 || scale.y == 0) return;
  const Vec2 shift = point - worldPivot();
  // anchoredPosition counts in the parent's units: under a parent scaled by 2, a shift of 10
  // reference pixels adds 5.
  anchoredPosition = anchoredPosition + Vec2{shift.x / scale.x, shift.y / scale.y};
}

RectTransform& RectTransform::Of(Object& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
  return object.AddComponent<RectTransform>();
}

}  // namespace engine
