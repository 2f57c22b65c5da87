/*
 * Paints shapes into an 8-bit RGBA buffer that starts fully transparent. Each shape method turns
 * its geometry into a signed distance function and a bounding box; Fill samples the pixels of that
 * box and hands the covered share to Blend, which lays the colour over what is there. Painting is
 * immediate, so the order of calls is the stacking order: a rim is a larger kInk shape painted
 * before the fill that covers its middle.
 */
#include "tools/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {
constexpr float kSamples[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};

float Length(P p) { return std::sqrt(p.x * p.x + p.y * p.y); }
float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }

// Clamping t to the segment makes points beyond an end measure to that end, which rounds a
// capsule's tips. When a equals b, t stays 0 and the result is the distance to a point.
float SegmentDistance(P p, P a, P b) {
  const P ab = b - a, ap = p - a;
  const float len2 = Dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(p - (a + ab * t));
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

// Sizes round to whole pixels, so widthUnits() can differ from the request: 1.03 units at 10
// pixels per unit gives 10 pixels, or 1.0 units.
Canvas::Canvas(float widthUnits, float heightUnits, float pixelsPerUnit)
    : width_(std::max(1, static_cast<int>(std::lround(widthUnits * pixelsPerUnit)))),
      height_(std::max(1, static_cast<int>(std::lround(heightUnits * pixelsPerUnit)))),
      ppu_(pixelsPerUnit),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

std::uint8_t Canvas::AlphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4 + 3];
}

// Does no bounds check; Fill clips x and y first.
void Canvas::Blend(int x, int y, Rgba c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  std::uint8_t* px =
      &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
  const float below = static_cast<float>(px[3]) / 255;
  // Colour is stored unmultiplied by alpha, hence the division by out. Over an empty pixel the
  // colour stays whole and only alpha drops, so soft edges don't darken.
  const float out = a + below * (1 - a);
  auto mix = [&](std::uint8_t under, float over) {
    return (over * a + static_cast<float>(under) / 255 * below * (1 - a)) / out;
  };
  px[0] = Byte(mix(px[0], c.r));
  px[1] = Byte(mix(px[1], c.g));
  px[2] = Byte(mix(px[2], c.b));
  px[3] = Byte(out);
}

// The box must enclose the shape, since anything much beyond it is cut off. Only the distance's
// sign is used.
void Canvas::Fill(const Distance& shape, P low, P high, Rgba colour) {
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x * ppu_)) - 1);
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(high.x * ppu_)) + 1);
  // Rows run down the picture; units run up.
  const int y0 = std::max(0, static_cast<int>(std::floor(static_cast<float>(height_) - high.y * ppu_)) - 1);
  // With 100 rows at 10 pixels per unit, low.y = 2 lands on row 80, plus one spare row.
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(static_cast<float>(height_) - low.y * ppu_)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      int inside = 0;
      for (const auto& s : kSamples) {
        const P p{(static_cast<float>(x) + s[0]) / ppu_, (static_cast<float>(height_ - y) - s[1]) / ppu_};
        if (shape(p) <= 0) ++inside;
      }
      if (inside > 0) Blend(x, y, colour, static_cast<float>(inside) / 4);
    }
  }
}

void Canvas::Circle(P c, float r, Rgba colour, float rim) {
  const float out = r + rim;
  if (rim > 0) Fill([=](P p) { return Length(p - c) - out; }, c - P{out, out}, c + P{out, out}, kInk);
  Fill([=](P p) { return Length(p - c) - r; }, c - P{r, r}, c + P{r, r}, colour);
}

// Space is scaled to a unit circle, so both radii must be above zero.
void Canvas::Ellipse(P c, P radii, Rgba colour, float rim) {
  auto shape = [c](P radius) {
    return [c, radius](P p) {
      const P q{(p.x - c.x) / radius.x, (p.y - c.y) / radius.y};
      return (Length(q) - 1) * std::min(radius.x, radius.y);
    };
  };
  const P out{radii.x + rim, radii.y + rim};
  if (rim > 0) Fill(shape(out), c - out, c + out, kInk);
  Fill(shape(radii), c - radii, c + radii, colour);
}

void Canvas::Capsule(P a, P b, float r, Rgba colour, float rim) {
  const P low{std::min(a.x, b.x), std::min(a.y, b.y)}, high{std::max(a.x, b.x), std::max(a.y, b.y)};
  const float out = r + rim;
  if (rim > 0) {
    Fill([=](P p) { return SegmentDistance(p, a, b) - out; }, low - P{out, out}, high + P{out, out}, kInk);
  }
  Fill([=](P p) { return SegmentDistance(p, a, b) - r; }, low - P{r, r}, high + P{r, r}, colour);
}

void Canvas::Box(P low, P high, Rgba colour, float rim, float corner) {
  auto shape = [](P lo, P hi, float round) {
    const P c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    return [=](P p) {
      // The box shrinks by the corner radius and grows back round: with half sizes 1 and 0.5 and
      // radius 0.2, the corner point gives 0.28 - 0.2, just outside.
      const P q{std::abs(p.x - c.x) - half.x + round, std::abs(p.y - c.y) - half.y + round};
      const P outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
      return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - round;
    };
  };
  if (rim > 0) Fill(shape(low - P{rim, rim}, high + P{rim, rim}, corner + rim), low - P{rim, rim}, high + P{rim, rim}, kInk);
  Fill(shape(low, high, corner), low, high, colour);
}

void Canvas::Polygon(const std::vector<P>& points, Rgba colour, float rim) {
  if (points.size() < 3) return;
  P low = points[0], high = points[0];
  for (const P& p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  auto shape = [points](float grow) {
    return [points, grow](P p) {
      float d = 1e9f;
      bool inside = false;
      for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const P a = points[i], b = points[j];
        d = std::min(d, SegmentDistance(p, a, b));
        // Each edge crossed to the right of p flips inside, so concave outlines such as stars
        // work. The first test also rules out level edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
      }
      return (inside ? -d : d) - grow;
    };
  };
  if (rim > 0) Fill(shape(rim), low - P{rim, rim}, high + P{rim, rim}, kInk);
  Fill(shape(0), low, high, colour);
}

// The band straddles r: radius 1 and thickness 0.2 cover 0.9 to 1.1.
void Canvas::Ring(P c, float r, float thickness, Rgba colour) {
  const float out = r + thickness / 2;
  Fill([=](P p) { return std::abs(Length(p - c) - r) - thickness / 2; }, c - P{out, out}, c + P{out, out}, colour);
}

}  // namespace art
