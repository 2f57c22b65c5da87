#pragma once
// Where the 9:16 picture sits in a window of any size, and how window pixels map onto it.
//
// The game always sees a 9:16 screen: the largest 9:16 area centred in the window, with black bars
// left and right (a wide window) or above and below (a tall one). Screen positions are pixels of
// that area with the origin at its lower left and y growing upwards; reference positions are the
// same place on the 1080x1920 canvas.
#include "engine/core/math.h"

namespace engine {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // top-left origin, y down: window pixels
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

class Letterbox {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  // A window of 0 or fewer pixels gets an empty area.
  static Letterbox Fit(int windowWidth, int windowHeight);

  const PixelRect& area() const { return area_; }
  bool Contains(Vec2 windowPoint) const;
  // Window pixel (y down) to screen position (area pixels, y up); clamped into the area.
  Vec2 ToScreen(Vec2 windowPoint) const;
  Vec2 ScreenToReference(Vec2 screen) const;
  // Reference rectangle (lower-left origin, y up) to window pixels.
  PixelRect ReferenceToWindow(const Rect& reference) const;
  // Window pixels per reference pixel.
  float scale() const;

 private:
  PixelRect area_;
};

}  // namespace engine
