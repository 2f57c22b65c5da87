#include "engine/backend/sdl/sdl_frame_painter.h"

#include <SDL.h>

#include "engine/backend/sdl/sdl_overlay_painter.h"
#include "engine/backend/sdl/sdl_text_painter.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"

namespace engine {

SdlFramePainter::SdlFramePainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      text_(std::make_unique<SdlTextPainter>(renderer)),
      overlays_(std::make_unique<SdlOverlayPainter>(renderer, *text_)) {}

SdlFramePainter::~SdlFramePainter() = default;

void SdlFramePainter::ClearBars() {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlFramePainter::Paint(World& world, const Letterbox& box) {
  ClearBars();
  overlays_->Draw(world.services().overlays(), box);
}

}  // namespace engine
