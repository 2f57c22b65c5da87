/*
 * Draws boxes, outlines and labelled outlines with the SDL renderer. Outlines are built from four
 * filled strips, so Fill alone sets the blend mode and colour for shapes. A label goes through the
 * text painter under a temporary clip, and the caller's clip is put back afterwards.
 */
#include "engine/backend/sdl/sdl_box_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/sdl_text_painter.h"

namespace engine {
namespace {
// The stand-in's name is a small tag in its own corner, so neighbouring stand-ins and the
// pictures behind them stay readable.
constexpr float kLabelShareOfHeight = 0.25f;
constexpr int kMinLabelPx = 8;
constexpr int kMaxLabelPx = 14;
constexpr int kOutlinePx = 2;

// Maps 0..1 to 0..255, clamping first: 0.5 gives 128, and NaN or infinity gives 0.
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
  if (rect.w <= 0 || rect.h <= 0 || c.a <= 0) return;
  // The thickness is capped so that a box one pixel wide or high is not drawn outside itself.
  Outline(rect, c, std::min({kOutlinePx, rect.w, rect.h}));
  if (label.empty()) return;
  // A quarter of the height within limits: 40 gives 10, 20 is raised from 5 to 8, and 100 is
  // lowered from 25 to 14.
  const int px = std::clamp(static_cast<int>(static_cast<float>(rect.h) * kLabelShareOfHeight), kMinLabelPx,
                            kMaxLabelPx);
  // The label never leaves its box: clip to the box within whatever clip is already set.
  SDL_Rect box{rect.x, rect.y, rect.w, rect.h};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_Rect before{};
  if (clipped) {
    SDL_RenderGetClipRect(renderer_, &before);
    SDL_Rect both{};
    // Nothing of the box is visible, and the clip has not been changed yet, so there is nothing to
    // restore.
    if (SDL_IntersectRect(&before, &box, &both) == SDL_FALSE) return;
    box = both;
  }
  SDL_RenderSetClipRect(renderer_, &box);
  text_.Draw(label, Color{c.r, c.g, c.b, c.a}, {rect.x + kOutlinePx * 2, rect.y + kOutlinePx, rect.w, px + kOutlinePx},
             px, HAlign::Left, VAlign::Top);
  SDL_RenderSetClipRect(renderer_, clipped ? &before : nullptr);
}

}  // namespace engine
