#pragma once
// The outline of a radially filled image: the part of a rectangle swept by a ray from its centre,
// starting at one edge (origin 0 bottom, 1 right, 2 top, 3 left) and turning clockwise or not
// through fillAmount x 360 degrees. Kept apart from drawing so the geometry is testable.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class RadialFill {
 public:
  // The centre, then the boundary points of the swept part in sweep order (y up). A fan over them
  // covers exactly the swept part. Empty for an amount of 0 or an empty rectangle.
  static std::vector<Vec2> Outline(const Rect& rect, float fillAmount, int origin, bool clockwise);

 private:
  static Vec2 OnBoundary(const Rect& rect, float angle);
};

}  // namespace engine
