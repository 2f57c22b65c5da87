// The HUD's icons, meters, buttons and bars.
#include "tools/art/painters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

void DrawHud(Canvas& c, const std::string& name) {
  const float w = c.widthUnits(), h = c.heightUnits();
  const P mid{w / 2, h / 2};
  const float r = std::min(w, h) * 0.42f;
  if (Has(name, "Star")) {
    c.Polygon(Star(mid, 5, r, r * 0.45f), {1, 0.85f, 0.15f, 1}, kRim * 2);
  } else if (Has(name, "YinYang")) {
    c.Circle(mid, r, {0.97f, 0.97f, 0.97f, 1}, kRim * 2);
    c.Fill([=](P p) { return p.x < mid.x ? std::hypot(p.x - mid.x, p.y - mid.y) - r : 1.0f; }, mid - P{r, r}, mid + P{r, r}, kInk);
    c.Circle(mid + P{0, r / 2}, r / 2, kInk);
    c.Circle(mid - P{0, r / 2}, r / 2, {0.97f, 0.97f, 0.97f, 1});
    c.Circle(mid + P{0, r / 2}, r / 7, {0.97f, 0.97f, 0.97f, 1});
    c.Circle(mid - P{0, r / 2}, r / 7, kInk);
  } else if (Has(name, "warning")) {
    const Rgba colour = Has(name, "parry") ? Rgba{0.3f, 0.7f, 1, 1} : Rgba{1, 0.3f, 0.1f, 1};
    const float a = FrameOf(name) % 2 ? 0.7f : 1.0f;
    c.Polygon({mid + P{0, r}, mid + P{r, -r * 0.8f}, mid + P{-r, -r * 0.8f}}, colour.WithAlpha(a), kRim * 2);
    c.Box(mid + P{-r * 0.08f, -r * 0.2f}, mid + P{r * 0.08f, r * 0.5f}, kInk);
    c.Circle(mid + P{0, -r * 0.45f}, r * 0.1f, kInk);
  } else if (Has(name, "Button")) {
    // The rhythm breakers: a round button with a fist (guard break) or a flame (demon).
    const bool demon = Has(name, "Demon");
    c.Circle(mid, r, demon ? Rgba{0.6f, 0.1f, 0.5f, 1} : Rgba{0.9f, 0.45f, 0.1f, 1}, kRim * 2);
    c.Ring(mid, r * 0.85f, r * 0.06f, {1, 1, 1, 0.8f});
    if (demon) c.Polygon(Star(mid, 5, r * 0.6f, r * 0.25f), {1, 0.8f, 0.2f, 1}, kRim);
    else c.Box(mid - P{r * 0.4f, r * 0.3f}, mid + P{r * 0.4f, r * 0.35f}, {0.95f, 0.76f, 0.58f, 1}, kRim, r * 0.15f);
  } else if (Has(name, "powerup")) {
    const bool used = Has(name, "used") || Has(name, "off");
    c.Box(mid - P{r, r}, mid + P{r, r}, used ? Rgba{0.3f, 0.3f, 0.3f, 1} : Rgba{0.2f, 0.25f, 0.45f, 1}, kRim * 2, r * 0.25f);
    if (Has(name, "heart")) {
      DrawItem(c, 1);
    } else {
      c.Polygon(Star(mid, 4 + TrailingNumber(name) % 4, r * 0.7f, r * 0.3f), used ? Rgba{0.5f, 0.5f, 0.5f, 1} : Rgba{1, 0.85f, 0.2f, 1}, kRim);
    }
  } else if (Has(name, "ChargeBallHolder")) {  // the tray the three charge balls sit in
    c.Box({w * 0.04f, h * 0.36f}, {w * 0.96f, h * 0.64f}, {0.15f, 0.15f, 0.2f, 0.85f}, kRim * 2, h * 0.14f);
  } else if (Has(name, "ChargeBallFlash")) {  // over a ball: white when full, a ring when cut short
    if (Has(name, "Incomplete")) {
      c.Ring(mid, r * 0.9f, r * 0.18f, {1, 1, 1, 0.9f});
    } else {
      c.Circle(mid, r * 1.05f, {1, 1, 1, 0.85f});
    }
  } else if (Has(name, "ChargeBall")) {
    c.Circle(mid, r, {1, 0.55f, 0.1f, 1}, kRim * 2);
    c.Circle(mid + P{-r * 0.3f, r * 0.3f}, r * 0.3f, {1, 0.9f, 0.7f, 0.9f});
  } else if (Has(name, "ExBar")) {  // one earned segment of the special meter: a blue gem
    c.Polygon({mid + P{0, r}, mid + P{r, 0}, mid + P{0, -r}, mid + P{-r, 0}}, {0.2f, 0.6f, 1, 1}, kRim * 2);
    c.Polygon({mid + P{0, r * 0.6f}, mid + P{r * 0.5f, 0}, mid + P{0, -r * 0.2f}, mid + P{-r * 0.5f, 0}}, {0.7f, 0.9f, 1, 0.8f});
  } else if (Has(name, "PowerUp")) {  // the power-up buttons along the bottom, one icon each
    c.Circle(mid, r, {0.2f, 0.25f, 0.45f, 1}, kRim * 2);
    switch (TrailingNumber(name.substr(0, name.find("Btn")))) {
      case 1:  // assist: a second figure
        c.Circle(mid + P{0, r * 0.35f}, r * 0.22f, {0.6f, 0.85f, 1, 1}, kRim);
        c.Capsule(mid + P{0, r * 0.1f}, mid + P{0, -r * 0.5f}, r * 0.18f, {0.6f, 0.85f, 1, 1}, kRim);
        break;
      case 2:  // shield
        c.Polygon({mid + P{-r * 0.55f, r * 0.5f}, mid + P{r * 0.55f, r * 0.5f}, mid + P{0, -r * 0.65f}}, {0.4f, 0.7f, 1, 1}, kRim);
        break;
      case 3:  // nunchaku: two sticks on a chain
        c.Capsule(mid + P{-r * 0.6f, r * 0.5f}, mid + P{-r * 0.15f, -r * 0.5f}, r * 0.1f, {0.6f, 0.35f, 0.15f, 1}, kRim);
        c.Capsule(mid + P{r * 0.6f, r * 0.5f}, mid + P{r * 0.15f, -r * 0.5f}, r * 0.1f, {0.6f, 0.35f, 0.15f, 1}, kRim);
        c.Capsule(mid + P{-r * 0.6f, r * 0.5f}, mid + P{r * 0.6f, r * 0.5f}, r * 0.03f, {0.8f, 0.8f, 0.85f, 1});
        break;
      case 4:  // stun: a spinning star
        c.Polygon(Star(mid, 5, r * 0.65f, r * 0.28f), {1, 0.9f, 0.2f, 1}, kRim);
        break;
      default:  // damage: a fist
        c.Box(mid - P{r * 0.45f, r * 0.4f}, mid + P{r * 0.45f, r * 0.4f}, {0.95f, 0.3f, 0.2f, 1}, kRim, r * 0.15f);
        break;
    }
  } else if (Has(name, "BarBack")) {  // a bar's frame, drawn light for the scene's colour to tint
    c.Box({0.02f, 0.02f}, {w - 0.02f, h - 0.02f}, {0.95f, 0.95f, 0.95f, 1}, 0.02f, h * 0.3f);
  } else if (Has(name, "Amnt") || Has(name, "InBtn")) {  // a bar's fill, drawn light for its tint
    c.Box({0, 0}, {w, h}, {0.85f, 0.85f, 0.85f, 1}, 0, h * 0.3f);
    c.Box({0, h * 0.6f}, {w, h * 0.85f}, {1, 1, 1, 0.8f});
  } else {
    c.Box({0, 0}, {w, h}, {0.25f, 0.25f, 0.3f, 0.9f}, kRim * 2, std::min(w, h) * 0.15f);
  }
}

}  // namespace art

namespace art {

namespace {
constexpr Rgba kHeartRed{0.92f, 0.1f, 0.18f, 1};
constexpr Rgba kHeartShine{1, 0.65f, 0.7f, 0.9f};
constexpr Rgba kHeartEmpty{0.36f, 0.33f, 0.4f, 1};  // a socket: lighter than the band, far from red
constexpr Rgba kBand{0.1f, 0.09f, 0.13f, 0.8f};
constexpr int kHeartPoints = 48;

// The classic heart curve, scaled into the picture: the notch at the top, the tip at the bottom.
// Only the points from `fromT` to `toT` (radians; the left half is pi..2 pi).
std::vector<P> HeartOutline(P mid, float size, float fromT, float toT) {
  std::vector<P> points;
  const float k = size / 34;  // the curve spans 32 x 29 of its own units
  for (int i = 0; i <= kHeartPoints; ++i) {
    const float t = fromT + (toT - fromT) * static_cast<float>(i) / kHeartPoints;
    const float s = std::sin(t);
    const float x = 16 * s * s * s;
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    points.push_back(mid + P{x * k, (y + 3) * k});
  }
  return points;
}
}  // namespace

void DrawHearts(Canvas& c, const std::string& name) {
  const float w = c.widthUnits(), h = c.heightUnits();
  const P mid{w / 2, h / 2};
  const float size = std::min(w, h) * 0.9f;
  if (Has(name, "heart_")) {
    const bool full = Has(name, "full"), half = Has(name, "half");
    c.Polygon(HeartOutline(mid, size, 0, 2 * kPi), full ? kHeartRed : kHeartEmpty, kRim * 1.5f);
    if (half) {
      std::vector<P> left = HeartOutline(mid, size, kPi, 2 * kPi);
      c.Polygon(left, kHeartRed);
    }
    if (full || half) c.Circle(mid + P{-size * 0.22f, size * 0.2f}, size * 0.07f, kHeartShine);
  } else if (Has(name, "underlay")) {
    // The band says how it goes at a glance: green, then yellow, then red along its edge.
    const Rgba edges[] = {{0.25f, 0.75f, 0.35f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.9f, 0.2f, 0.15f, 1}};
    const int k = std::clamp(TrailingNumber(name), 0, 2);
    c.Box({0, 0}, {w, h}, edges[k], 0, h * 0.3f);
    c.Box({h * 0.06f, h * 0.06f}, {w - h * 0.06f, h * 0.94f}, kBand, 0, h * 0.26f);
  } else if (Has(name, "damage_glow")) {
    c.Ellipse(mid, {w * 0.48f, h * 0.48f}, {1, 0.35f, 0.1f, 0.35f});
    c.Ellipse(mid, {w * 0.32f, h * 0.4f}, {1, 0.6f, 0.2f, 0.3f});
  } else {  // the quick-action icons: a round token with a mark per action
    const float r = std::min(w, h) * 0.42f;
    c.Circle(mid, r, {0.2f, 0.22f, 0.35f, 1}, kRim * 2);
    if (Has(name, "health")) {
      c.Polygon(HeartOutline(mid, r * 1.3f, 0, 2 * kPi), kHeartRed, kRim);
    } else if (Has(name, "stamina")) {
      c.Polygon({mid + P{r * 0.1f, r * 0.7f}, mid + P{-r * 0.4f, -r * 0.05f}, mid + P{0, -r * 0.05f},
                 mid + P{-r * 0.1f, -r * 0.7f}, mid + P{r * 0.4f, r * 0.05f}, mid + P{0, r * 0.05f}},
                {0.4f, 0.9f, 0.45f, 1}, kRim);
    } else if (Has(name, "heavy")) {
      c.Circle(mid, r * 0.5f, {1, 0.55f, 0.1f, 1}, kRim);
    } else {
      c.Capsule(mid + P{-r * 0.5f, r * 0.4f}, mid + P{-r * 0.1f, -r * 0.5f}, r * 0.1f, {0.6f, 0.35f, 0.15f, 1}, kRim);
      c.Capsule(mid + P{r * 0.5f, r * 0.4f}, mid + P{r * 0.1f, -r * 0.5f}, r * 0.1f, {0.6f, 0.35f, 0.15f, 1}, kRim);
    }
  }
}

}  // namespace art
