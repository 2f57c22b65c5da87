#pragma once
// Draws the open service panels (test ad, consent) above everything else in the frame.
#include <vector>

#include "engine/backend/sdl/letterbox.h"

struct SDL_Renderer;

namespace engine {

class ModalOverlay;
class SdlTextPainter;

class SdlOverlayPainter {
 public:
  SdlOverlayPainter(SDL_Renderer* renderer, SdlTextPainter& text) : renderer_(renderer), text_(text) {}

  // Bottom panel first; each one dims what lies under it.
  void Draw(const std::vector<ModalOverlay*>& overlays, const Letterbox& box);

 private:
  void DrawOne(const ModalOverlay& overlay, const Letterbox& box);
  void DrawProgress(const ModalOverlay& overlay, const Letterbox& box);
  void DrawButtons(const ModalOverlay& overlay, const Letterbox& box);

  SDL_Renderer* renderer_;
  SdlTextPainter& text_;
};

}  // namespace engine
