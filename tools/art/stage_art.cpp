// The stages: each numbered background as a dojo with its floor, the props standing on it, and the
// drops and pickups.
#include "tools/art/painters.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// One stage's colours. The rows of kStages fill these fields by position, so changing their order
// here recolours every stage.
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

}  // namespace

// Paints from back to front, so the order of the calls matters: sky, wall, beams, window, floor,
// boards and last the lines that cross them.
void DrawBackground(Canvas& c, const std::string& name) {
  const int index = TrailingNumber(name);
  // Stage numbers past the table start over: with seven palettes, 7 uses the first again. The
  // number is never negative, as TrailingNumber reads digits only.
  const StagePalette& s = kStages[static_cast<std::size_t>(index) % std::size(kStages)];
  const float w = c.widthUnits(), h = c.heightUnits();
  const float horizon = h * kHorizonShare;
  // The wall covers this up to 0.78 of the height, leaving sky only in the strip above it.
  c.Box({0, horizon}, {w, h}, s.sky);
  // The dojo wall with its beams and a break line where it gives way.
  c.Box({0, horizon}, {w, h * 0.78f}, s.wall);
  // Five beams stand at the quarters of the width; the first and last are centred on the picture's
  // edges, so only half of each is inside.
  for (int i = 0; i <= 4; ++i) {
    const float x = w * static_cast<float>(i) / 4;
    c.Box({x - 0.06f, horizon}, {x + 0.06f, h * 0.78f}, s.trim);
  }
  c.Box({0, h * 0.78f - 0.08f}, {w, h * 0.78f + 0.02f}, s.trim);
  // The break line sits 55% of the way up the wall: for a height of 10 the wall runs from about
  // 3.75 to 7.8 and the line is near 5.98.
  c.Box({0, horizon + (h * 0.78f - horizon) * 0.55f - 0.02f}, {w, horizon + (h * 0.78f - horizon) * 0.55f + 0.02f},
        s.trim.Scaled(1.3f));
  // A window to the sky, and the stage's number as a hanging scroll.
  c.Box({w * 0.36f, horizon + 0.6f}, {w * 0.64f, horizon + 1.6f}, s.sky.Scaled(0.9f), 0.05f);
  // One dot more than the stage number, at most seven: stage 0 has one dot, stage 2 three.
  for (int i = 0; i < index + 1 && i < 7; ++i) {
    c.Circle({w * 0.12f + static_cast<float>(i) * 0.16f, h * 0.74f}, 0.05f, s.trim.Scaled(0.6f));
  }
  c.Box({0, 0}, {w, horizon}, s.floor);
  // Floorboards run towards the viewer; the fight's floor line is marked across them.
  for (int i = 0; i < 9; ++i) {
    const float x = w * static_cast<float>(i) / 8;
    // Each board line keeps its x at the horizon and moves 1.6 times as far from the centre at the
    // bottom, so one at a quarter of the width ends at a tenth. It also doubles in width, from
    // 0.02 to 0.04.
    c.Polygon({{x - 0.01f, horizon}, {x + 0.01f, horizon}, {(x - w / 2) * 1.6f + w / 2 + 0.02f, 0},
               {(x - w / 2) * 1.6f + w / 2 - 0.02f, 0}},
              s.trim.WithAlpha(0.5f));
  }
  // Drawn after the boards, to cover their upper ends and the seam between wall and floor.
  c.Box({0, horizon - 0.03f}, {w, horizon + 0.03f}, s.trim);
  c.Box({0, h * kFloorLineShare - 0.015f}, {w, h * kFloorLineShare + 0.015f}, s.trim.WithAlpha(0.6f));
}

// The first matching word wins, so a name holding two of them is drawn as the earlier one. Many
// sizes here are fixed in picture units and don't grow with the canvas.
void DrawProp(Canvas& c, const std::string& name) {
  const float w = c.widthUnits(), h = c.heightUnits();
  const P mid{w / 2, h / 2};
  // The missing first letter lets the word match with a capital or a small one, as "anda" does
  // further down.
  if (Has(name, "hicken")) {
    c.Ellipse(mid + P{0, -0.1f}, {0.3f, 0.22f}, {0.98f, 0.96f, 0.9f, 1}, kRim);
    c.Circle(mid + P{0.25f, 0.15f}, 0.12f, {0.98f, 0.96f, 0.9f, 1}, kRim);
    c.Polygon({mid + P{0.35f, 0.17f}, mid + P{0.48f, 0.13f}, mid + P{0.35f, 0.1f}}, {1, 0.7f, 0.1f, 1});
    c.Circle(mid + P{0.24f, 0.3f}, 0.05f, {0.9f, 0.1f, 0.1f, 1});
  } else if (Has(name, "grass")) {
    for (int i = 0; i < 7; ++i) {
      const float x = w * (0.1f + 0.13f * static_cast<float>(i));
      // The remainder makes the tips lean left, stand straight and lean right in turn.
      c.Polygon({{x - 0.06f, 0}, {x + 0.06f, 0}, {x + 0.05f * static_cast<float>(i % 3 - 1), h * 0.7f}}, {0.3f, 0.65f, 0.25f, 1});
    }
  } else if (Has(name, "sakura")) {
    c.Capsule({mid.x, 0}, {mid.x, h * 0.5f}, 0.08f, {0.4f, 0.25f, 0.15f, 1}, kRim);
    for (int i = 0; i < 5; ++i) c.Circle(Polar(mid + P{0, 0.15f}, 90.0f * static_cast<float>(i) - 20, 0.25f), 0.2f, {1, 0.72f, 0.8f, 1});
  } else if (Has(name, "bamboo")) {
    // The stalks stand at fixed places and only their height follows the picture; joints come
    // every 0.3 from 0.2 up, so a height of 1 has three.
    for (float x : {0.3f, 0.6f, 0.9f}) {
      c.Capsule({x, 0}, {x, h}, 0.06f, {0.45f, 0.7f, 0.3f, 1}, 0.02f);
      for (float y = 0.2f; y < h; y += 0.3f) c.Box({x - 0.07f, y}, {x + 0.07f, y + 0.03f}, {0.3f, 0.5f, 0.2f, 1});
    }
  } else if (Has(name, "water")) {
    c.Box({0, h * 0.3f}, {w, h * 0.7f}, {0.3f, 0.6f, 0.9f, 1});
    for (int i = 0; i < 4; ++i) c.Capsule({0.1f + 0.28f * static_cast<float>(i), h * 0.5f}, {0.25f + 0.28f * static_cast<float>(i), h * 0.55f}, 0.02f, {1, 1, 1, 0.8f});
  } else if (Has(name, "anda")) {
    // The variant changes only the two colours; the shapes are shared.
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
    // The height steps through four levels and starts over, so the fifth and sixth lights are as
    // high as the first and second.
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
    // Inset by 0.12 from the frame on each side, which leaves an even border.
    c.Box({0.22f, 0.17f}, {w - 0.22f, h - 0.17f}, {0.9f, 0.85f, 0.7f, 1});
    c.Circle(mid + P{0, 0.1f}, 0.15f, {0.95f, 0.76f, 0.58f, 1}, kRim);
  } else {
    // A name with no known word still gets a plain box instead of an empty picture.
    c.Box({0.1f, 0.1f}, {w - 0.1f, h - 0.1f}, {0.6f, 0.5f, 0.4f, 1}, kRim);
  }
}

void DrawRingCard(Canvas& c, int card) {
  const float w = c.widthUnits(), h = c.heightUnits();
  const P mid{w / 2, h / 2};
  const Rgba backdrops[] = {{0.85f, 0.3f, 0.35f, 1}, {0.3f, 0.55f, 0.85f, 1}, {0.4f, 0.75f, 0.35f, 1}};
  const Rgba gis[] = {{0.97f, 0.97f, 0.97f, 1}, {0.15f, 0.15f, 0.2f, 1}, {0.9f, 0.75f, 0.3f, 1}};
  // Adding 3 before the second remainder keeps a negative number in range: -1 becomes 2, and 4
  // becomes 1. Both colour arrays need three entries for this index.
  const int k = ((card % 3) + 3) % 3;
  c.Box({0, 0}, {w, h}, backdrops[k]);
  c.Capsule(mid + P{0, -h * 0.3f}, mid + P{0, h * 0.02f}, w * 0.22f, gis[k], kRim);
  c.Circle(mid + P{0, h * 0.18f}, w * 0.16f, {0.95f, 0.76f, 0.58f, 1}, kRim);
  // The hair comes last so that it lies over the head.
  c.Box(mid + P{-w * 0.17f, h * 0.26f}, mid + P{w * 0.17f, h * 0.33f}, {0.2f, 0.12f, 0.08f, 1});
}

// Drops and pickups: one icon per kind, the kinds taken in turn by the item number.

void DrawItem(Canvas& c, int kind) {
  const float w = c.widthUnits(), h = c.heightUnits();
  const P mid{w / 2, h / 2};
  // Taking the shorter side keeps the icon in proportion on a picture that isn't square.
  const float r = std::min(w, h) * 0.4f;
  // Kind 12 is a star, 13 a gem and 14 a coin again; remainder 6 has no case of its own and takes
  // the default.
  switch (kind % 7) {
    case 0:  // coin
      c.Circle(mid, r, {1, 0.82f, 0.15f, 1}, kRim);
      c.Box(mid - P{r * 0.25f, r * 0.25f}, mid + P{r * 0.25f, r * 0.25f}, {0.8f, 0.6f, 0.1f, 1});
      break;
    case 1:  // heart
      // DrawHud asks for kind 1 to get its heart, so this number has to stay with this icon.
      c.Circle(mid + P{-r * 0.45f, r * 0.2f}, r * 0.5f, {0.9f, 0.12f, 0.2f, 1}, kRim);
      c.Circle(mid + P{r * 0.45f, r * 0.2f}, r * 0.5f, {0.9f, 0.12f, 0.2f, 1}, kRim);
      // Drawn last and without a rim, to cover the circles' lower outlines and join the three
      // shapes into one.
      c.Polygon({mid + P{-r * 0.92f, r * 0.05f}, mid + P{r * 0.92f, r * 0.05f}, mid + P{0, -r}}, {0.9f, 0.12f, 0.2f, 1});
      break;
    case 2:  // flask
      c.Circle(mid + P{0, -r * 0.25f}, r * 0.65f, {0.3f, 0.5f, 1, 1}, kRim);
      // The neck starts at 0.3 r, below the body's top at 0.4 r, so no gap shows between them.
      c.Box(mid + P{-r * 0.2f, r * 0.3f}, mid + P{r * 0.2f, r}, {0.8f, 0.9f, 1, 1}, kRim);
      break;
    case 3:  // chest
      c.Box(mid - P{r, r * 0.7f}, mid + P{r, r * 0.5f}, {0.6f, 0.35f, 0.15f, 1}, kRim, 0.03f);
      // Subtracting a negative y puts the band's lower edge above the middle: it runs from 0.05 r
      // to 0.12 r.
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

}  // namespace art
