/*
 * Draws each open service panel as a dimmed screen area, a panel box, centred text, an optional
 * progress bar and buttons. The layout comes from the overlay in reference units, and the
 * letterbox turns both rectangles and type sizes into output pixels. Painting runs from back to
 * front, so the order of the calls decides what covers what.
 */
#include "engine/backend/sdl/sdl_overlay_painter.h"

#include <SDL.h>

#include <cmath>

#include "engine/backend/sdl/sdl_text_painter.h"
#include "engine/platform/modal_overlay.h"

namespace engine {
namespace {
// Reference pixels for type sizes; colours are a plain dark dialog that reads on any scene.
constexpr float kTitlePx = 72;
constexpr float kLinePx = 46;
constexpr float kButtonPx = 44;
constexpr SDL_Color kDim{0, 0, 0, 170};
constexpr SDL_Color kPanel{34, 36, 44, 255};
constexpr SDL_Color kBarBack{70, 72, 84, 255};
constexpr SDL_Color kBarFill{90, 200, 110, 255};
constexpr SDL_Color kButton{66, 120, 220, 255};
constexpr SDL_Color kButtonOff{80, 80, 90, 255};
constexpr Color kTextColour{1, 1, 1, 1};
constexpr Color kTextOff{0.6f, 0.6f, 0.6f, 1};

// Leaves the renderer's draw blend mode as it finds it; kDim's alpha of 170 lets the scene show
// through only when blending is already on.
void Fill(SDL_Renderer* r, const PixelRect& rect, SDL_Color c) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  const SDL_Rect dst{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRect(r, &dst);
}

// Type sizes follow the same scale as the layout: at a scale of 0.5 a 46 pixel line is drawn at
// 23.
int Px(float referencePx, const Letterbox& box) {
  return static_cast<int>(std::lround(referencePx * box.scale()));
}
}  // namespace

void SdlOverlayPainter::Draw(const std::vector<ModalOverlay*>& overlays, const Letterbox& box) {
  for (const ModalOverlay* o : overlays) DrawOne(*o, box);
}

void SdlOverlayPainter::DrawOne(const ModalOverlay& o, const Letterbox& box) {
  // Covers the 9:16 area only, and comes before this panel's own box so that it darkens just what
  // was drawn earlier, including panels lower in the stack.
  Fill(renderer_, box.area(), kDim);
  // ModalOverlay::kPanel is the panel's rectangle; the plain kPanel is the colour defined above.
  Fill(renderer_, box.ReferenceToWindow(ModalOverlay::kPanel), kPanel);
  text_.Draw(o.title(), kTextColour, box.ReferenceToWindow(o.titleRect()), Px(kTitlePx, box), HAlign::Center,
             VAlign::Middle);
  for (std::size_t i = 0; i < o.lines().size(); ++i) {
    text_.Draw(o.lines()[i], kTextColour, box.ReferenceToWindow(o.lineRect(i)), Px(kLinePx, box),
               HAlign::Center, VAlign::Middle);
  }
  DrawProgress(o, box);
  DrawButtons(o, box);
}

void SdlOverlayPainter::DrawProgress(const ModalOverlay& o, const Letterbox& box) {
  if (!o.hasProgress()) return;
  const PixelRect bar = box.ReferenceToWindow(o.progressRect());
  Fill(renderer_, bar, kBarBack);
  PixelRect filled = bar;
  // Only the width changes, so the bar fills from the left: progress 0.25 on a 400 pixel bar gives
  // 100. The value is used as a share from 0 to 1 and is not clamped here.
  filled.w = static_cast<int>(std::lround(static_cast<float>(bar.w) * o.progress()));
  Fill(renderer_, filled, kBarFill);
}

void SdlOverlayPainter::DrawButtons(const ModalOverlay& o, const Letterbox& box) {
  for (const auto& b : o.buttons()) {
    const PixelRect rect = box.ReferenceToWindow(b.rect);
    Fill(renderer_, rect, b.enabled ? kButton : kButtonOff);
    text_.Draw(b.label, b.enabled ? kTextColour : kTextOff, rect, Px(kButtonPx, box), HAlign::Center,
               VAlign::Middle);
  }
}

}  // namespace engine
