// Dragging a scroll view's content with a finger.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/finger.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

void ScrollRect::OnEnable() {
  downs_ = input().SubscribeFingerDown(*this, [this](const Finger& f) { FingerDown(f); });
  sets_ = input().SubscribeFingerSet(*this, [this](const Finger& f) { FingerSet(f); });
  ups_ = input().SubscribeFingerUp(*this, [this](const Finger& f) { FingerUp(f); });
}

void ScrollRect::OnDisable() {
  for (InputSubscription* token : {&downs_, &sets_, &ups_}) {
    input().Unsubscribe(*token);
    *token = {};
  }
  // Comes last so that a drag cut short by disabling still tells onEndDrag.
  EndDrag();
}

void ScrollRect::FingerDown(const Finger& finger) {
  const RectTransform* view = View();
  // The first finger down inside the view keeps the scroll until it lifts; later ones are ignored.
  if (finger_ >= 0 || view == nullptr || !content) return;
  const Vec2 at = Canvas::ScreenToCanvas(world().screen(), finger.screenPosition);
  if (!view->WorldRect().Contains(at)) return;
  finger_ = finger.index;
  lastCanvas_ = at;
}

void ScrollRect::FingerSet(const Finger& finger) {
  if (finger.index != finger_ || finger.up || !content) return;
  const Vec2 at = Canvas::ScreenToCanvas(world().screen(), finger.screenPosition);
  if (!dragging_) {
    // lastCanvas_ is not advanced while waiting here, so the first shift covers the whole way from
    // the touch point and the content catches up with the finger.
    if ((finger.screenPosition - finger.startScreenPosition).magnitude() < input().swipeThresholdPixels()) return;
    // Set before the handlers run, so they already see dragging() as true.
    dragging_ = true;
    input().ClaimForDrag(finger.index);
    onBeginDrag.Invoke();
  }
  Vec2 shift = at - lastCanvas_;
  // Follows the finger even when Kept cuts the shift, so after pushing past an edge the content
  // moves back as soon as the finger turns round.
  lastCanvas_ = at;
  if (!horizontal) shift.x = 0;
  if (!vertical) shift.y = 0;
  if (movementType == MovementType::Clamped) shift = Kept(shift);
  // Canvas pixels back to the content's parent space.
  const RectTransform* parent = content->parentRect();
  // A parent 400 wide drawn 800 wide gives a scale of 2, so a 10 pixel shift adds 5 to
  // anchoredPosition. The floors prevent division by zero.
  const Vec2 scale = parent != nullptr ? Vec2{parent->WorldRect().width / std::max(1e-6f, parent->size().x),
                                              parent->WorldRect().height / std::max(1e-6f, parent->size().y)}
                                       : Vec2{1, 1};
  content->anchoredPosition = content->anchoredPosition + Vec2{shift.x / std::max(1e-6f, scale.x),
                                                               shift.y / std::max(1e-6f, scale.y)};
}

void ScrollRect::FingerUp(const Finger& finger) {
  if (finger.index == finger_) EndDrag();
}

void ScrollRect::EndDrag() {
  // The state is cleared before the handlers are called, and the saved flag keeps a mere tap from
  // sending onEndDrag.
  const bool was = dragging_;
  finger_ = -1;
  dragging_ = false;
  if (was) onEndDrag.Invoke();
}

// The part of a shift that keeps the content over the whole view (a content smaller than the view
// along an axis does not move along it).
Vec2 ScrollRect::Kept(Vec2 shift) const {
  const RectTransform* view = View();
  if (view == nullptr) return {};
  const Rect c = content->WorldRect();
  const Rect v = view->WorldRect();
  auto keep = [](float s, float cMin, float cLen, float vMin, float vLen) {
    if (cLen <= vLen) return 0.0f;
    const float lowest = (vMin + vLen - cLen) - cMin;  // the content's min may go down to here
    const float highest = vMin - cMin;
    // For content 0..300 in a view 0..100 the range is -200..0: a shift of -250 becomes -200, and
    // 20 becomes 0. Widening the range to include 0 keeps content that already lies outside from
    // being forced to jump, and keeps the bounds in the order std::clamp requires.
    return std::clamp(s, std::min(lowest, 0.0f), std::max(highest, 0.0f));
  };
  return {keep(shift.x, c.x, c.width, v.x, v.width), keep(shift.y, c.y, c.height, v.y, v.height)};
}

}  // namespace engine
