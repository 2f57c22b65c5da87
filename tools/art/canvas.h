#pragma once
// A picture being painted, in the sprite's own units: origin at the bottom left, y up, so shapes
// are placed the way the game places the sprite. Every shape is sampled four times a pixel, which
// gives soft edges without any image library.
#include <cstdint>
#include <functional>
#include <vector>

namespace art {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
  Rgba Scaled(float k) const { return {r * k, g * k, b * k, a}; }
  Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct P {
  float x = 0, y = 0;
  P operator+(P o) const { return {x + o.x, y + o.y}; }
  P operator-(P o) const { return {x - o.x, y - o.y}; }
  P operator*(float k) const { return {x * k, y * k}; }
};

class Canvas {
 public:
  // `widthUnits` x `heightUnits` at `pixelsPerUnit`; at least one pixel each way.
  Canvas(float widthUnits, float heightUnits, float pixelsPerUnit);

  int width() const { return width_; }
  int height() const { return height_; }
  float widthUnits() const { return static_cast<float>(width_) / ppu_; }
  float heightUnits() const { return static_cast<float>(height_) / ppu_; }
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }
  // Alpha at a pixel (top row first), for checks.
  std::uint8_t AlphaAt(int x, int y) const;

  // A shape given by its signed distance (negative inside), in units, over its bounding box.
  using Distance = std::function<float(P)>;
  void Fill(const Distance& shape, P low, P high, Rgba colour);

  // The same shapes with a dark rim `rim` units wide, drawn under the fill.
  void Circle(P centre, float radius, Rgba colour, float rim = 0);
  void Ellipse(P centre, P radii, Rgba colour, float rim = 0);
  void Capsule(P a, P b, float radius, Rgba colour, float rim = 0);
  void Box(P low, P high, Rgba colour, float rim = 0, float corner = 0);
  void Polygon(const std::vector<P>& points, Rgba colour, float rim = 0);
  void Ring(P centre, float radius, float thickness, Rgba colour);

 private:
  void Blend(int x, int y, Rgba c, float coverage);

  int width_;
  int height_;
  float ppu_;
  std::vector<std::uint8_t> rgba_;
};

inline constexpr Rgba kInk{0.08f, 0.07f, 0.1f, 1};
inline constexpr float kPi = 3.14159265f;

}  // namespace art
