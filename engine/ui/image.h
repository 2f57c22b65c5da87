#pragma once
// A UI picture: a sprite stretched over the element's rectangle, tinted by `color`.
//
// A Filled image shows only `fillAmount` (0..1) of itself: from the fill origin's edge for the
// Horizontal (origin 0 left, 1 right) and Vertical (0 bottom, 1 top) methods, or as a pie swept
// from the origin for Radial360 (0 bottom, 1 right, 2 top, 3 left; clockwise by default).
// Out-of-range amounts and origins are clamped; non-finite amounts are refused with a log line.
#include <memory>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Clamped for the current fill method when read.
  int fillOrigin() const;
  void SetFillOrigin(int origin);

  // The part of the element's rectangle that shows: the whole of it unless the image is Filled
  // Horizontal or Vertical. A radial fill keeps the whole rectangle; the backend cuts the pie.
  Rect FilledRect() const;

 private:
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
};

}  // namespace engine
