/*
 * Collects a texture's opaque colours and maps a colour to its replacement by index: entry i of
 * `palette` pairs with entry i of `newPalette`. A reset makes both lists equal, so a lookup
 * changes nothing visible until the replacements are edited.
 */
#include "presentation/color_palette.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture_2d.h"

namespace {
constexpr float kSameColour = 1e-6f;

bool Near(float a, float b) { return std::fabs(a - b) < kSameColour; }
bool Near(engine::Color a, engine::Color b) { return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b) && Near(a.a, b.a); }
}  // namespace

std::vector<engine::Color> ColorPalette::BuildPalette(const engine::Texture2D& texture) {
  std::vector<engine::Color> out;
  for (const engine::Color& c : texture.GetPixels()) {
    if (c.a != 1) continue;
    // The linear search keeps first-seen order, at a cost of pixels times distinct colours.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

void ColorPalette::ResetPalette() {
  palette = source ? BuildPalette(*source) : std::vector<engine::Color>{};
  // Edited replacements are lost here.
  newPalette = palette;
}

engine::Color ColorPalette::GetColor(engine::Color color) const {
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // The margin is strict: a channel off by 0.0000005 still matches, one off by 0.000002 does
    // not.
    if (!Near(palette[i], color)) continue;
    // A palette edited to be longer than its replacements keeps the colour rather than read past them.
    if (i >= newPalette.size()) {
      engine::Log::Warn("ColorPalette: no replacement for palette entry " + std::to_string(i));
      return color;
    }
    return newPalette[i];
  }
  return color;
}
