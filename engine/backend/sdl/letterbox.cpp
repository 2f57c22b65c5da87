/*
 * Fits the largest 9:16 area into a window and converts points and rectangles between window
 * pixels, that area and the reference canvas. Fit fixes the area once, and the conversions read
 * only that area and the scale derived from it.
 */
#include "engine/backend/sdl/letterbox.h"

#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
  Letterbox box;
  if (windowWidth <= 0 || windowHeight <= 0) return box;
  const double aspect = kReferenceWidth / kReferenceHeight;
  int w = windowWidth;
  int h = static_cast<int>(std::lround(w / aspect));
  // Full width is tried first. A 1920x1080 window would need a height of 3413, so height becomes
  // 1080, width 607.5 rounded to 608, and x (1920 - 608) / 2 = 656.
  if (h > windowHeight) {
    h = windowHeight;
    w = static_cast<int>(std::lround(h * aspect));
  }
  box.area_ = {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
  return box;
}

bool Letterbox::Contains(Vec2 p) const {
  return area_.Contains(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

Vec2 Letterbox::ToScreen(Vec2 p) const {
  const float x = Clamp(p.x - static_cast<float>(area_.x), 0, static_cast<float>(area_.w));
  const float yDown = Clamp(p.y - static_cast<float>(area_.y), 0, static_cast<float>(area_.h));
  return {x, static_cast<float>(area_.h) - yDown};
}

float Letterbox::scale() const { return area_.w > 0 ? static_cast<float>(area_.w) / kReferenceWidth : 0.0f; }

Vec2 Letterbox::ScreenToReference(Vec2 screen) const {
  const float s = scale();
  if (s <= 0) return {};
  return {screen.x / s, screen.y / s};
}

PixelRect Letterbox::ReferenceToWindow(const Rect& r) const {
  const float s = scale();
  const float left = static_cast<float>(area_.x) + r.x * s;
  const float top = static_cast<float>(area_.y) + (kReferenceHeight - r.yMax()) * s;
  // Edges are rounded, not sizes, so rectangles sharing an edge meet without a gap.
  const int x0 = static_cast<int>(std::lround(left));
  const int y0 = static_cast<int>(std::lround(top));
  const int x1 = static_cast<int>(std::lround(left + r.width * s));
  const int y1 = static_cast<int>(std::lround(top + r.height * s));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
