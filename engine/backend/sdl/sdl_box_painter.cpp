#include "engine/backend/sdl/sdl_box_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/sdl_text_painter.h"

namespace engine {
namespace {
// A label fills at most this share of the box height, and is never smaller than readable.
constexpr float kLabelShareOfHeight = 0.25f;
constexpr int kMinLabelPx = 8;
constexpr int kMaxLabelPx = 32;
// Perceived brightness above which black text reads better than white.
constexpr float kLightColour = 0.55f;

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround((std::isfinite(v) ? Clamp01(v) : 0.0f) * 255.0f));
}
}  // namespace

void SdlBoxPainter::Fill(const PixelRect& rect, Color c) {
  if (rect.w <= 0 || rect.h <= 0 || c.a <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRect(renderer_, &r);
}

void SdlBoxPainter::Outline(const PixelRect& rect, Color c, int thickness) {
  Fill({rect.x, rect.y, rect.w, thickness}, c);
  Fill({rect.x, rect.y + rect.h - thickness, rect.w, thickness}, c);
  Fill({rect.x, rect.y, thickness, rect.h}, c);
  Fill({rect.x + rect.w - thickness, rect.y, thickness, rect.h}, c);
}

void SdlBoxPainter::Labelled(const PixelRect& rect, Color c, const std::string& label) {
  Fill(rect, c);
  if (label.empty() || c.a <= 0) return;
  const float brightness = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  const Color ink = brightness > kLightColour ? Color{0, 0, 0, c.a} : Color{1, 1, 1, c.a};
  const int px = std::clamp(static_cast<int>(static_cast<float>(rect.h) * kLabelShareOfHeight), kMinLabelPx,
                            kMaxLabelPx);
  text_.Draw(label, ink, rect, px, HAlign::Center, VAlign::Middle);
}

}  // namespace engine
