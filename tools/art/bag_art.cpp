// The training bags: each type in its colours and markings, hanging from its chain in every look,
// and the looks laid over it.
#include "tools/art/painters.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

struct BagStyle {
  Rgba body, band, mark;
  bool stone = false;
};

BagStyle StyleOf(const std::string& folder) {
  if (folder == "bag2") return {{0.2f, 0.35f, 0.75f, 1}, {0.9f, 0.85f, 0.3f, 1}, {0.95f, 0.95f, 0.95f, 1}};
  if (folder == "bag3") return {{0.2f, 0.2f, 0.22f, 1}, {0.85f, 0.15f, 0.15f, 1}, {0.95f, 0.3f, 0.2f, 1}};
  if (folder == "stoneBag") return {{0.55f, 0.55f, 0.58f, 1}, {0.4f, 0.4f, 0.42f, 1}, {0.3f, 0.3f, 0.32f, 1}, true};
  return {{0.72f, 0.22f, 0.16f, 1}, {0.35f, 0.2f, 0.12f, 1}, {0.95f, 0.85f, 0.6f, 1}};
}

// How far the bag swings about its chain's top (degrees, positive away from the fighter) and how
// far it is lifted (units) for a look.
struct BagLook {
  float lean = 0, lift = 0;
  bool lying = false;
};

BagLook LookOf(const std::string& name) {
  if (Has(name, "swept") || Has(name, "slammed") || Has(name, "KD") || Has(name, "otg") || Has(name, "wallBreak") ||
      Has(name, "KO")) {
    return {0, 0, true};
  }
  if (Has(name, "stunned")) return {14, 0};   // slumped and dizzy
  if (Has(name, "broken")) return {-9, 0.1f};  // thrown out of its reel
  if (Has(name, "jumpIn")) return {0, 0.45f};  // dropping back onto its chain
  if (Has(name, "hurtHeavyHigh")) return {10, 0};
  if (Has(name, "hurtHigh") || Has(name, "resetHitHigh")) return {6, 0};
  if (Has(name, "hurtLow") || Has(name, "gutPunched")) return {8, 0.1f};
  if (Has(name, "juggle")) return {12, 0.35f};
  if (Has(name, "wallBounce")) return {-6, 0.1f};
  if (Has(name, "grabbed")) return {-4, 0.2f};
  if (Has(name, "guardBroke")) return {9, 0};
  if (Has(name, "dashOut")) return {5, 0};
  if (Has(name, "intro")) return {static_cast<float>(TrailingNumber(name) % 2 ? 3 : -3), 0};
  if (Has(name, "idle2")) return {2, 0};
  return {};
}

// The bag's body covers its receiving boxes: 0..4.47 up and 1.12 to the fighter's side of the
// floor point to 0.06 past it, in the body's units (the boxes' bag-relative rectangle / 1.7). The
// chain runs from the body's top to the picture's top, where the bag swings from.
// The picture is 2.2 wide, so the body stops just inside its left edge, 0.07 short of the box;
// its rim ends on the box's front.
constexpr float kBodyLeft = -1.05f, kBodyRight = 0.02f, kBodyTop = 4.47f;
// The bag's overlays hang under the bag itself, not under the scaled body: their pictures are in
// world units, the body's times the body's scale.
constexpr float kBodyScale = 1.7f;

}  // namespace

void DrawBag(Canvas& c, const std::string& folder, const std::string& name) {
  const BagStyle style = StyleOf(folder);
  const BagLook look = LookOf(name);
  const float w = c.widthUnits(), h = c.heightUnits();
  const float cx = w / 2 + (kBodyLeft + kBodyRight) / 2, bodyW = kBodyRight - kBodyLeft;
  if (look.lying) {
    // Knocked down: on its side on the floor, the chain slack beside it.
    const P low{0.04f, 0.04f}, high{w - 0.04f, 0.04f + bodyW * 0.9f};
    c.Box(low, high, style.body, kRim, bodyW * 0.4f);
    c.Box({low.x + 0.3f, low.y}, {low.x + 0.42f, high.y}, style.band);
    c.Box({high.x - 0.42f, low.y}, {high.x - 0.3f, high.y}, style.band);
    c.Polygon(Star({w / 2, (low.y + high.y) / 2}, 5, bodyW * 0.25f, bodyW * 0.11f), style.mark, 0.02f);
    return;
  }
  const P top{cx, h};
  const float r = (-90 + look.lean) * kPi / 180;
  const P down{std::cos(r), std::sin(r)};
  const P across{-down.y, down.x};
  const float chain = h - kBodyTop + look.lift;
  const P hook = top + down * chain;
  const float bodyH = kBodyTop - 0.04f;
  for (int i = 0; i < 6; ++i) {
    const P a = top + down * (chain * static_cast<float>(i) / 6), b = top + down * (chain * static_cast<float>(i + 1) / 6);
    c.Capsule(a, b, 0.04f, {0.62f, 0.62f, 0.66f, 1}, 0.015f);
  }
  auto at = [&](float along, float side) { return hook + down * along + across * side; };
  c.Polygon({at(0, -bodyW / 2), at(0, bodyW / 2), at(bodyH, bodyW / 2), at(bodyH, -bodyW / 2)}, style.body, kRim);
  // The rims stay inside the body's width, so the picture's edge never cuts them.
  const float rimHalf = bodyW / 2 - 0.14f;
  c.Capsule(at(0.06f, -rimHalf), at(0.06f, rimHalf), 0.09f, style.band, kRim);
  c.Capsule(at(bodyH - 0.06f, -rimHalf), at(bodyH - 0.06f, rimHalf), 0.09f, style.band, kRim);
  for (float band : {0.33f, 0.66f}) c.Capsule(at(bodyH * band, -bodyW / 2), at(bodyH * band, bodyW / 2), 0.05f, style.band);
  if (style.stone) {
    for (int i = 0; i < 5; ++i) {
      const P a = at(bodyH * (0.15f + 0.17f * static_cast<float>(i)), -bodyW * 0.3f);
      c.Capsule(a, a + across * (bodyW * 0.45f) + down * 0.12f, 0.025f, style.mark);
    }
  } else {
    c.Polygon(Star(at(bodyH * 0.5f, 0), 5, bodyW * 0.3f, bodyW * 0.13f), style.mark, 0.02f);
  }
  if (Has(name, "hurt") || Has(name, "gut") || Has(name, "guardBroke")) {
    // A flash where the blow landed, high or low by the hit, on the fighter's side.
    const float along = Has(name, "Low") || Has(name, "gut") ? bodyH * 0.72f : bodyH * 0.25f;
    c.Polygon(Star(at(along, -bodyW * 0.3f), 8, 0.32f, 0.14f), {1, 0.95f, 0.4f, 0.95f});
  }
}

void DrawBagMisc(Canvas& c, const std::string& name) {
  const float w = c.widthUnits(), h = c.heightUnits();
  const P mid{w / 2, h / 2};
  if (Has(name, "think")) {
    c.Ellipse(mid + P{0.05f, 0.08f}, {w * 0.42f, h * 0.3f}, {1, 1, 1, 0.95f}, kRim);
    c.Circle({w * 0.2f, h * 0.15f}, w * 0.07f, {1, 1, 1, 0.95f}, kRim);
    for (int i = -1; i <= 1; ++i) c.Circle(mid + P{static_cast<float>(i) * w * 0.18f, 0.08f}, w * 0.05f, kInk);
  } else if (Has(name, "xmark")) {  // the bar's X mark: a red cross
    c.Capsule({w * 0.15f, h * 0.15f}, {w * 0.85f, h * 0.85f}, w * 0.1f, {0.9f, 0.1f, 0.1f, 1}, kRim);
    c.Capsule({w * 0.15f, h * 0.85f}, {w * 0.85f, h * 0.15f}, w * 0.1f, {0.9f, 0.1f, 0.1f, 1}, kRim);
  } else if (Has(name, "delayed")) {  // the health lost a moment ago: a pale bar behind the fill
    c.Box({0, 0}, {w, h}, {1, 0.9f, 0.75f, 1});
  } else if (Has(name, "rage_meter")) {  // rage running out: a hot bar
    c.Box({0, 0}, {w, h}, {1, 0.45f, 0.05f, 1}, kRim, h * 0.4f);
    c.Box({w * 0.05f, h * 0.55f}, {w * 0.95f, h * 0.8f}, {1, 0.85f, 0.3f, 1});
  } else if (Has(name, "rock_icon")) {  // the stone armour's badge
    c.Circle(mid, w * 0.42f, {0.55f, 0.55f, 0.6f, 1}, kRim);
    c.Capsule(mid + P{-w * 0.2f, h * 0.1f}, mid + P{w * 0.15f, -h * 0.12f}, w * 0.04f, {0.25f, 0.25f, 0.28f, 1});
  } else if (Has(name, "overlay_default")) {
    // The plain look adds nothing over the body: an empty picture.
  } else if (Has(name, "overlay")) {
    // Armour and rage are a sheen over the body, drawn white for the overlay's own tint to colour.
    const P low{w / 2 + kBodyLeft * kBodyScale, 0.04f}, high{w / 2 + kBodyRight * kBodyScale, kBodyTop * kBodyScale};
    c.Box(low, high, {1, 1, 1, Has(name, "default") ? 0.6f : 0.85f}, 0, 0.15f);
    if (Has(name, "rage")) {
      for (int i = 0; i < 3; ++i) {
        c.Polygon(Star({low.x + (high.x - low.x) * (0.2f + 0.3f * static_cast<float>(i)), high.y - 0.3f}, 4, 0.2f, 0.07f),
                  {1, 1, 1, 1});
      }
    } else if (Has(name, "rock") || Has(name, "stone")) {
      for (int i = 0; i < 6; ++i) {
        const P a{low.x + 0.15f, low.y + 0.4f + 0.65f * static_cast<float>(i)};
        c.Capsule(a, a + P{0.8f, 0.2f * static_cast<float>(i % 2 ? 1 : -1)}, 0.03f, {0.2f, 0.2f, 0.2f, 1});
      }
    }
  } else if (Has(name, "glove")) {
    c.Box({w * 0.2f, h * 0.1f}, {w * 0.8f, h * 0.75f}, {0.85f, 0.1f, 0.1f, 1}, kRim, w * 0.25f);
    c.Box({w * 0.25f, h * 0.65f}, {w * 0.75f, h * 0.92f}, {0.95f, 0.95f, 0.95f, 1}, kRim, 0.05f);
  } else if (Has(name, "glow")) {
    for (int i = 5; i >= 1; --i) c.Circle(mid, w * 0.1f * static_cast<float>(i), {1, 0.9f, 0.5f, 0.15f});
  } else if (Has(name, "rock")) {  // the armour left on the bag: a grey bar
    c.Box({0, 0}, {w, h}, {0.55f, 0.55f, 0.6f, 1});
    c.Box({0, h * 0.6f}, {w, h * 0.85f}, {0.8f, 0.8f, 0.85f, 1});
  } else {  // the bag's health: a red bar with a light top
    c.Box({0, 0}, {w, h}, {0.85f, 0.12f, 0.12f, 1});
    c.Box({0, h * 0.6f}, {w, h * 0.85f}, {1, 0.5f, 0.45f, 1});
  }
}

}  // namespace art
