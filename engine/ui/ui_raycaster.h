#pragma once
// Finds the UI under a screen point, as a pointer press sees it.
//
// Candidates are enabled graphics with raycastTarget on, on active objects of an enabled root
// canvas, not under a canvas group that stops raycasts, whose rectangle contains the point (edges
// included). The topmost is the one drawn last: the highest canvas sortingOrder first, then the
// later one in hierarchy order.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Button;
class Graphic;
class World;

class UiRaycaster {
 public:
  // Topmost first.
  static std::vector<Graphic*> RaycastAll(World& world, Vec2 screen);
  static Graphic* Raycast(World& world, Vec2 screen);
  // The button the topmost graphic belongs to (on its object or a parent), or null.
  static Button* ButtonAt(World& world, Vec2 screen);
};

}  // namespace engine
