#pragma once
// Where a UI element sits on its canvas, in reference pixels (1080 x 1920, y up).
//
// The element's rectangle is placed inside its parent's: anchorMin/anchorMax mark a region of the
// parent (0..1 on each axis); sizeDelta is the element's size minus that region's size; the pivot
// (0..1 inside the element) sits at anchoredPosition from the anchors' reference point. offsetMin
// is the lower-left corner's distance from anchorMin, offsetMax the upper-right corner's from
// anchorMax; setting one moves that corner only.
//
// A root canvas covers the whole reference area whatever its own fields say. The parent is the
// nearest ancestor with a RectTransform; without one the element is placed in the reference area.
// The object's transform scale (x and y) scales the element about its pivot, and its children with
// it; its local position and rotation are not used.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Object;

class RectTransform : public Component {
 public:
  static constexpr Rect kReferenceRect{0, 0, 1080, 1920};

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);
  // Anchors over the whole parent and no offsets: the element fills its parent.
  void StretchToParent();

  // The element's rectangle in canvas reference pixels.
  Rect WorldRect() const;
  // Its unscaled size.
  Vec2 size() const;
  // The pivot point in reference pixels from the canvas's lower-left corner: the element's one
  // "world position". Setting it moves anchoredPosition; a root canvas does not move.
  Vec2 worldPivot() const;
  void SetWorldPivot(Vec2 point);
  RectTransform* parentRect() const;

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(Object& object);

 private:
  // Local frame of an element: its unscaled size, and where its lower-left corner lands in canvas
  // pixels and how much one local pixel measures there.
  struct Frame {
    Vec2 size;
    Vec2 origin;
    Vec2 scale{1, 1};
  };
  Frame ComputeFrame() const;
  bool isRootCanvas() const;
};

}  // namespace engine
