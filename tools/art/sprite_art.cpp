#include "tools/art/sprite_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

namespace art {
namespace {
constexpr float kRim = 0.04f;

bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// The trailing frame number of "clash_2", or 0.
int FrameOf(const std::string& name) {
  const auto under = name.find_last_of('_');
  if (under == std::string::npos) return 0;
  int n = 0;
  for (std::size_t i = under + 1; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

int TrailingNumber(const std::string& name) {
  std::size_t i = name.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
  return i == name.size() ? 0 : std::stoi(name.substr(i));
}

P Polar(P c, float degrees, float r) {
  const float a = degrees * kPi / 180;
  return {c.x + std::cos(a) * r, c.y + std::sin(a) * r};
}

std::vector<P> Star(P c, int points, float outer, float inner, float turn = 90) {
  std::vector<P> out;
  for (int i = 0; i < points * 2; ++i) {
    out.push_back(Polar(c, turn + 180.0f * static_cast<float>(i) / static_cast<float>(points), i % 2 ? inner : outer));
  }
  return out;
}

// --- the bag -------------------------------------------------------------------------------------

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
  if (Has(name, "swept") || Has(name, "slammed") || Has(name, "KD") || Has(name, "otg") || Has(name, "wallBreak")) {
    return {0, 0, true};
  }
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

// --- the stage -----------------------------------------------------------------------------------

struct StagePalette {
  Rgba sky, wall, floor, trim;
};

constexpr StagePalette kStages[] = {
    {{0.55f, 0.72f, 0.9f, 1}, {0.78f, 0.66f, 0.48f, 1}, {0.55f, 0.38f, 0.22f, 1}, {0.35f, 0.2f, 0.12f, 1}},
    {{0.6f, 0.8f, 0.65f, 1}, {0.7f, 0.74f, 0.6f, 1}, {0.42f, 0.5f, 0.3f, 1}, {0.25f, 0.32f, 0.2f, 1}},
    {{0.95f, 0.75f, 0.6f, 1}, {0.86f, 0.7f, 0.62f, 1}, {0.6f, 0.42f, 0.34f, 1}, {0.4f, 0.24f, 0.2f, 1}},
    {{0.45f, 0.4f, 0.65f, 1}, {0.62f, 0.56f, 0.72f, 1}, {0.4f, 0.35f, 0.48f, 1}, {0.25f, 0.2f, 0.32f, 1}},
    {{0.55f, 0.8f, 0.85f, 1}, {0.6f, 0.72f, 0.7f, 1}, {0.35f, 0.5f, 0.45f, 1}, {0.2f, 0.32f, 0.3f, 1}},
    {{0.15f, 0.18f, 0.35f, 1}, {0.45f, 0.42f, 0.36f, 1}, {0.3f, 0.28f, 0.24f, 1}, {0.18f, 0.16f, 0.14f, 1}},
    {{0.7f, 0.7f, 0.72f, 1}, {0.6f, 0.6f, 0.62f, 1}, {0.4f, 0.4f, 0.42f, 1}, {0.25f, 0.25f, 0.27f, 1}},
};

// The backgrounds are shown 2.1 times their size, centred on the stage: the horizon at world
// y -2.2 and the fight's floor line at -4.42 are at these shares of the picture's height.
constexpr float kHorizonShare = (8.82f - 2.2f) / 17.64f;
constexpr float kFloorLineShare = (8.82f - 4.42f) / 17.64f;

void DrawBackground(Canvas& c, const std::string& name) {
  const int index = TrailingNumber(name);
  const StagePalette& s = kStages[static_cast<std::size_t>(index) % std::size(kStages)];
  const float w = c.widthUnits(), h = c.heightUnits();
  const float horizon = h * kHorizonShare;
  c.Box({0, horizon}, {w, h}, s.sky);
  // The dojo wall with its beams and a break line where it gives way.
  c.Box({0, horizon}, {w, h * 0.78f}, s.wall);
  for (int i = 0; i <= 4; ++i) {
    const float x = w * static_cast<float>(i) / 4;
    c.Box({x - 0.06f, horizon}, {x + 0.06f, h * 0.78f}, s.trim);
  }
  c.Box({0, h * 0.78f - 0.08f}, {w, h * 0.78f + 0.02f}, s.trim);
  c.Box({0, horizon + (h * 0.78f - horizon) * 0.55f - 0.02f}, {w, horizon + (h * 0.78f - horizon) * 0.55f + 0.02f},
        s.trim.Scaled(1.3f));
  // A window to the sky, and the stage's number as a hanging scroll.
  c.Box({w * 0.36f, horizon + 0.6f}, {w * 0.64f, horizon + 1.6f}, s.sky.Scaled(0.9f), 0.05f);
  for (int i = 0; i < index + 1 && i < 7; ++i) {
    c.Circle({w * 0.12f + static_cast<float>(i) * 0.16f, h * 0.74f}, 0.05f, s.trim.Scaled(0.6f));
  }
  c.Box({0, 0}, {w, horizon}, s.floor);
  // Floorboards run towards the viewer; the fight's floor line is marked across them.
  for (int i = 0; i < 9; ++i) {
    const float x = w * static_cast<float>(i) / 8;
    c.Polygon({{x - 0.01f, horizon}, {x + 0.01f, horizon}, {(x - w / 2) * 1.6f + w / 2 + 0.02f, 0},
               {(x - w / 2) * 1.6f + w / 2 - 0.02f, 0}},
              s.trim.WithAlpha(0.5f));
  }
  c.Box({0, horizon - 0.03f}, {w, horizon + 0.03f}, s.trim);
  c.Box({0, h * kFloorLineShare - 0.015f}, {w, h * kFloorLineShare + 0.015f}, s.trim.WithAlpha(0.6f));
}

void DrawProp(Canvas& c, const std::string& name) {
  const float w = c.widthUnits(), h = c.heightUnits();
  const P mid{w / 2, h / 2};
  if (Has(name, "hicken")) {
    c.Ellipse(mid + P{0, -0.1f}, {0.3f, 0.22f}, {0.98f, 0.96f, 0.9f, 1}, kRim);
    c.Circle(mid + P{0.25f, 0.15f}, 0.12f, {0.98f, 0.96f, 0.9f, 1}, kRim);
    c.Polygon({mid + P{0.35f, 0.17f}, mid + P{0.48f, 0.13f}, mid + P{0.35f, 0.1f}}, {1, 0.7f, 0.1f, 1});
    c.Circle(mid + P{0.24f, 0.3f}, 0.05f, {0.9f, 0.1f, 0.1f, 1});
  } else if (Has(name, "grass")) {
    for (int i = 0; i < 7; ++i) {
      const float x = w * (0.1f + 0.13f * static_cast<float>(i));
      c.Polygon({{x - 0.06f, 0}, {x + 0.06f, 0}, {x + 0.05f * static_cast<float>(i % 3 - 1), h * 0.7f}}, {0.3f, 0.65f, 0.25f, 1});
    }
  } else if (Has(name, "sakura")) {
    c.Capsule({mid.x, 0}, {mid.x, h * 0.5f}, 0.08f, {0.4f, 0.25f, 0.15f, 1}, kRim);
    for (int i = 0; i < 5; ++i) c.Circle(Polar(mid + P{0, 0.15f}, 90.0f * static_cast<float>(i) - 20, 0.25f), 0.2f, {1, 0.72f, 0.8f, 1});
  } else if (Has(name, "bamboo")) {
    for (float x : {0.3f, 0.6f, 0.9f}) {
      c.Capsule({x, 0}, {x, h}, 0.06f, {0.45f, 0.7f, 0.3f, 1}, 0.02f);
      for (float y = 0.2f; y < h; y += 0.3f) c.Box({x - 0.07f, y}, {x + 0.07f, y + 0.03f}, {0.3f, 0.5f, 0.2f, 1});
    }
  } else if (Has(name, "water")) {
    c.Box({0, h * 0.3f}, {w, h * 0.7f}, {0.3f, 0.6f, 0.9f, 1});
    for (int i = 0; i < 4; ++i) c.Capsule({0.1f + 0.28f * static_cast<float>(i), h * 0.5f}, {0.25f + 0.28f * static_cast<float>(i), h * 0.55f}, 0.02f, {1, 1, 1, 0.8f});
  } else if (Has(name, "anda")) {
    const bool red = Has(name, "red");
    const Rgba fur = red ? Rgba{0.8f, 0.35f, 0.15f, 1} : Rgba{0.97f, 0.97f, 0.97f, 1};
    const Rgba dark = red ? Rgba{0.35f, 0.15f, 0.08f, 1} : Rgba{0.1f, 0.1f, 0.1f, 1};
    c.Ellipse(mid + P{0, -0.15f}, {0.35f, 0.25f}, fur, kRim);
    c.Circle(mid + P{0, 0.22f}, 0.2f, fur, kRim);
    c.Circle(mid + P{-0.15f, 0.4f}, 0.07f, dark);
    c.Circle(mid + P{0.15f, 0.4f}, 0.07f, dark);
    c.Circle(mid + P{-0.07f, 0.24f}, 0.05f, dark);
    c.Circle(mid + P{0.07f, 0.24f}, 0.05f, dark);
  } else if (Has(name, "fireFlies")) {
    for (int i = 0; i < 6; ++i) c.Circle({w * (0.1f + 0.15f * static_cast<float>(i)), h * (0.2f + 0.12f * static_cast<float>(i % 4))}, 0.05f, {1, 1, 0.4f, 0.9f});
  } else if (Has(name, "turtle")) {
    c.Ellipse(mid, {0.35f, 0.2f}, {0.3f, 0.55f, 0.25f, 1}, kRim);
    c.Circle(mid + P{0.4f, -0.05f}, 0.1f, {0.5f, 0.7f, 0.4f, 1}, kRim);
  } else if (Has(name, "drawing")) {
    c.Circle(mid + P{-0.2f, 0.25f}, 0.12f, {0.95f, 0.76f, 0.58f, 1}, kRim);
    c.Capsule(mid + P{-0.2f, 0.1f}, mid + P{-0.2f, -0.35f}, 0.1f, {0.3f, 0.3f, 0.6f, 1}, kRim);
    c.Box(mid + P{0.05f, -0.3f}, mid + P{0.45f, 0.25f}, {0.98f, 0.95f, 0.85f, 1}, kRim);
  } else if (Has(name, "Dog")) {
    c.Ellipse(mid + P{0, -0.2f}, {0.4f, 0.15f}, {0.8f, 0.6f, 0.35f, 1}, kRim);
    c.Circle(mid + P{0.35f, -0.15f}, 0.13f, {0.8f, 0.6f, 0.35f, 1}, kRim);
    c.Capsule(mid + P{0.3f, -0.1f}, mid + P{0.4f, -0.1f}, 0.01f, kInk);
  } else if (Has(name, "sparring")) {
    for (float dx : {-0.25f, 0.25f}) {
      c.Circle(mid + P{dx, 0.3f}, 0.1f, {0.95f, 0.76f, 0.58f, 1}, kRim);
      c.Capsule(mid + P{dx, 0.18f}, mid + P{dx, -0.4f}, 0.09f, {0.95f, 0.95f, 0.98f, 1}, kRim);
    }
  } else if (Has(name, "portrait")) {
    c.Box({0.1f, 0.05f}, {w - 0.1f, h - 0.05f}, {0.45f, 0.3f, 0.15f, 1}, kRim);
    c.Box({0.22f, 0.17f}, {w - 0.22f, h - 0.17f}, {0.9f, 0.85f, 0.7f, 1});
    c.Circle(mid + P{0, 0.1f}, 0.15f, {0.95f, 0.76f, 0.58f, 1}, kRim);
  } else {
    c.Box({0.1f, 0.1f}, {w - 0.1f, h - 0.1f}, {0.6f, 0.5f, 0.4f, 1}, kRim);
  }
}

// --- drops and pickups ---------------------------------------------------------------------------

void DrawItem(Canvas& c, int kind) {
  const float w = c.widthUnits(), h = c.heightUnits();
  const P mid{w / 2, h / 2};
  const float r = std::min(w, h) * 0.4f;
  switch (kind % 7) {
    case 0:  // coin
      c.Circle(mid, r, {1, 0.82f, 0.15f, 1}, kRim);
      c.Box(mid - P{r * 0.25f, r * 0.25f}, mid + P{r * 0.25f, r * 0.25f}, {0.8f, 0.6f, 0.1f, 1});
      break;
    case 1:  // heart
      c.Circle(mid + P{-r * 0.45f, r * 0.2f}, r * 0.5f, {0.9f, 0.12f, 0.2f, 1}, kRim);
      c.Circle(mid + P{r * 0.45f, r * 0.2f}, r * 0.5f, {0.9f, 0.12f, 0.2f, 1}, kRim);
      c.Polygon({mid + P{-r * 0.92f, r * 0.05f}, mid + P{r * 0.92f, r * 0.05f}, mid + P{0, -r}}, {0.9f, 0.12f, 0.2f, 1});
      break;
    case 2:  // flask
      c.Circle(mid + P{0, -r * 0.25f}, r * 0.65f, {0.3f, 0.5f, 1, 1}, kRim);
      c.Box(mid + P{-r * 0.2f, r * 0.3f}, mid + P{r * 0.2f, r}, {0.8f, 0.9f, 1, 1}, kRim);
      break;
    case 3:  // chest
      c.Box(mid - P{r, r * 0.7f}, mid + P{r, r * 0.5f}, {0.6f, 0.35f, 0.15f, 1}, kRim, 0.03f);
      c.Box(mid - P{r, -r * 0.05f}, mid + P{r, r * 0.12f}, {0.95f, 0.8f, 0.2f, 1});
      break;
    case 4:  // scroll
      c.Box(mid - P{r * 0.7f, r}, mid + P{r * 0.7f, r}, {0.98f, 0.92f, 0.75f, 1}, kRim);
      c.Capsule(mid + P{-r * 0.9f, r}, mid + P{r * 0.9f, r}, r * 0.15f, {0.55f, 0.3f, 0.15f, 1});
      break;
    case 5:  // star
      c.Polygon(Star(mid, 5, r, r * 0.45f), {1, 0.9f, 0.2f, 1}, kRim);
      break;
    default:  // gem
      c.Polygon({mid + P{0, r}, mid + P{r * 0.8f, 0}, mid + P{0, -r}, mid + P{-r * 0.8f, 0}}, {0.3f, 0.9f, 0.6f, 1}, kRim);
      break;
  }
}

// --- effects -------------------------------------------------------------------------------------

void DrawEffect(Canvas& c, const std::string& name) {
  const float w = c.widthUnits(), h = c.heightUnits();
  const P mid{w / 2, h / 2};
  const float t = 0.4f + 0.25f * static_cast<float>(FrameOf(name));
  const float r = std::min(w, h) * 0.45f * std::min(1.0f, t);
  const float fade = std::max(0.25f, 1.2f - 0.2f * static_cast<float>(FrameOf(name)));
  if (Has(name, "shadow")) {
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

// --- the HUD -------------------------------------------------------------------------------------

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

}  // namespace

bool DrawSprite(Canvas& c, const std::string& folder, const std::string& name) {
  if (folder == "bag" || folder == "bag2" || folder == "bag3" || folder == "stoneBag") {
    DrawBag(c, folder, name);
  } else if (folder == "bag_misc") {
    DrawBagMisc(c, name);
  } else if (folder == "stage") {
    DrawBackground(c, name);
  } else if (folder == "stage_props") {
    DrawProp(c, name);
  } else if (folder == "drops") {
    DrawItem(c, TrailingNumber(name));
  } else if (folder == "drops_misc") {
    if (Has(name, "Shadow")) c.Ellipse({c.widthUnits() / 2, c.heightUnits() / 2}, {c.widthUnits() * 0.48f, c.heightUnits() * 0.45f}, {0, 0, 0, 0.35f});
    else c.Capsule({0.1f, c.heightUnits() / 2}, {c.widthUnits() - 0.1f, c.heightUnits() / 2}, c.heightUnits() * 0.3f, {0.55f, 0.35f, 0.15f, 1}, kRim);
  } else if (folder == "fx") {
    DrawEffect(c, name);
  } else if (folder == "hud") {
    DrawHud(c, name);
  } else {
    return false;
  }
  return true;
}

}  // namespace art
