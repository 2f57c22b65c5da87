// The effects: hit, block, parry and clash bursts of their own shapes and colours, planks, chips,
// bolts, fireballs, the thrown stick and dust.
#include "tools/art/painters.h"

#include <algorithm>
#include <cmath>

namespace art {

void DrawEffect(Canvas& c, const std::string& name) {
  const float w = c.widthUnits(), h = c.heightUnits();
  const P mid{w / 2, h / 2};
  const float t = 0.4f + 0.25f * static_cast<float>(FrameOf(name));
  const float r = std::min(w, h) * 0.45f * std::min(1.0f, t);
  const float fade = std::max(0.25f, 1.2f - 0.2f * static_cast<float>(FrameOf(name)));
  if (Has(name, "fireball")) {  // a flame ball: orange core, yellow heart; the hit frames swell and fade
    const float grow = Has(name, "collide") ? 1.0f + 0.15f * static_cast<float>(FrameOf(name)) : 1.0f;
    const float alpha = Has(name, "collide") ? fade : 1.0f;
    c.Polygon(Star(mid, 8, r * grow, r * 0.7f * grow, 10.0f * static_cast<float>(FrameOf(name))), {1, 0.45f, 0.1f, alpha});
    c.Circle(mid, r * 0.45f * grow, {1, 0.9f, 0.35f, alpha});
  } else if (Has(name, "thrown_stick")) {  // the fight stick turning a quarter each frame
    const float alpha = Has(name, "fade") ? fade : 1.0f;
    const float turn = 45.0f * static_cast<float>(FrameOf(name));
    const float half = std::min(w, h) * 0.42f;
    c.Capsule(Polar(mid, turn, half), Polar(mid, turn + 180, half), half * 0.12f, {0.5f, 0.3f, 0.15f, alpha}, kRim);
  } else if (Has(name, "shadow")) {
    c.Ellipse(mid, {w * 0.48f, h * 0.42f}, {0, 0, 0, 0.35f});
  } else if (Has(name, "darkScreen")) {  // a plain sheet: the renderer's colour is the darkness
    c.Box({0, 0}, {w, h}, {1, 1, 1, 1});
  } else if (Has(name, "exbar")) {  // the fighter's special meter over its head
    c.Box({0.02f, h * 0.2f}, {w - 0.02f, h * 0.8f}, {0.2f, 0.8f, 1, 1}, 0.03f, h * 0.25f);
  } else if (Has(name, "block")) {  // a blue shield flash
    c.Ring(mid, r * 0.8f, r * 0.25f, {0.4f, 0.7f, 1, fade});
  } else if (Has(name, "parry")) {  // a white-gold flash with rays
    c.Polygon(Star(mid, 4, r, r * 0.2f, 45), {1, 1, 0.8f, fade});
    c.Polygon(Star(mid, 4, r * 0.6f, r * 0.15f), {1, 0.85f, 0.2f, fade});
  } else if (Has(name, "clash")) {  // two colours meeting
    c.Polygon(Star(mid, 6, r, r * 0.5f), {1, 0.4f, 0.1f, fade});
    c.Polygon(Star(mid, 6, r * 0.6f, r * 0.3f, 60), {0.5f, 0.8f, 1, fade});
  } else if (Has(name, "hit_marker") || Has(name, "hit_puff")) {  // the hit: a jagged yellow-red burst
    c.Polygon(Star(mid, 9, r, r * 0.55f), {1, 0.35f, 0.1f, fade});
    c.Polygon(Star(mid, 9, r * 0.6f, r * 0.35f, 70), {1, 0.95f, 0.4f, fade});
  } else if (Has(name, "heal")) {
    for (int i = 0; i < 3; ++i) {
      const P at = mid + P{(static_cast<float>(i) - 1) * r * 0.6f, (t - 0.5f) * r + static_cast<float>(i % 2) * r * 0.3f};
      c.Box(at - P{r * 0.06f, r * 0.2f}, at + P{r * 0.06f, r * 0.2f}, {0.3f, 1, 0.4f, fade});
      c.Box(at - P{r * 0.2f, r * 0.06f}, at + P{r * 0.2f, r * 0.06f}, {0.3f, 1, 0.4f, fade});
    }
  } else if (Has(name, "thunder")) {  // a bolt the picture's full height
    const float r = h * 0.45f;
    c.Polygon({mid + P{-r * 0.1f, r}, mid + P{r * 0.3f, r}, mid + P{0, r * 0.1f}, mid + P{r * 0.3f, r * 0.1f},
               mid + P{-r * 0.2f, -r}, mid + P{0, -r * 0.05f}, mid + P{-r * 0.3f, -r * 0.05f}},
              {1, 1, 0.4f, fade}, kRim);
  } else if (Has(name, "water")) {
    for (int i = 0; i < 6; ++i) c.Circle(Polar(mid, 60.0f * static_cast<float>(i), r * 0.7f), r * 0.15f, {0.4f, 0.7f, 1, fade});
  } else if (Has(name, "brokenWall")) {  // the wall's boards, split where the bag went through
    for (int i = 0; i < 3; ++i) {
      const float x0 = w * (0.05f + 0.31f * static_cast<float>(i)), x1 = x0 + w * 0.28f;
      const float gapLow = h * (0.3f + 0.04f * static_cast<float>(i)), gapHigh = h * (0.55f - 0.03f * static_cast<float>(i));
      c.Box({x0, 0}, {x1, gapLow}, {0.62f, 0.42f, 0.22f, 1}, 0.02f);
      c.Box({x0, gapHigh}, {x1, h}, {0.62f, 0.42f, 0.22f, 1}, 0.02f);
    }
  } else if (Has(name, "planks") || Has(name, "wood") || Has(name, "board")) {  // planks and splinters
    for (int i = 0; i < 4; ++i) {
      const P at = Polar(mid, 90.0f * static_cast<float>(i) + 20, r * 0.5f * t);
      c.Capsule(at - Polar({0, 0}, 30.0f * static_cast<float>(i), r * 0.3f), at + Polar({0, 0}, 30.0f * static_cast<float>(i), r * 0.3f),
                r * 0.08f, {0.7f, 0.5f, 0.25f, fade}, 0.02f);
    }
  } else if (Has(name, "stone")) {  // stone chips
    for (int i = 0; i < 6; ++i) {
      const P at = Polar(mid, 60.0f * static_cast<float>(i) + 10, r * 0.6f * t);
      c.Polygon(Star(at, 3, r * 0.15f, r * 0.1f, 30.0f * static_cast<float>(i)), {0.6f, 0.6f, 0.62f, fade}, 0.02f);
    }
  } else {  // dust
    for (int i = 0; i < 5; ++i) c.Circle(Polar(mid, 72.0f * static_cast<float>(i), r * 0.5f), r * 0.3f, {0.85f, 0.8f, 0.7f, fade * 0.6f});
  }
}

}  // namespace art
