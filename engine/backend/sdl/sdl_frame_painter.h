#pragma once
// Paints one frame of a world: black bars, what each camera sees, the canvases, then the open
// service panels above everything.
#include <memory>

#include "engine/backend/sdl/letterbox.h"

struct SDL_Renderer;

namespace engine {

class SdlOverlayPainter;
class SdlTextPainter;
class World;

class SdlFramePainter {
 public:
  explicit SdlFramePainter(SDL_Renderer* renderer);
  ~SdlFramePainter();

  void Paint(World& world, const Letterbox& box);

 private:
  void ClearBars();

  SDL_Renderer* renderer_;
  std::unique_ptr<SdlTextPainter> text_;
  std::unique_ptr<SdlOverlayPainter> overlays_;
};

}  // namespace engine
