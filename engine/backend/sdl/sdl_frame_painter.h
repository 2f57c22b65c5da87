#pragma once
// Paints one frame of a world: black everywhere, then each camera's viewport (its background and
// the sprites it sees, through its post effect when it has one) by camera depth, the canvases,
// and the open service panels above everything.
//
// A post effect receives the camera's picture as its source and an image to write; the image
// starts as a copy of the source, so an effect that leaves it alone changes nothing.
#include <memory>

#include "engine/backend/sdl/letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;
class InputField;
class SdlBoxPainter;
class SdlOverlayPainter;
class SdlSpritePainter;
class SdlTextPainter;
class SdlTextureCache;
class SdlUiPainter;
class World;

class SdlFramePainter {
 public:
  explicit SdlFramePainter(SDL_Renderer* renderer);
  ~SdlFramePainter();
  SdlFramePainter(const SdlFramePainter&) = delete;
  SdlFramePainter& operator=(const SdlFramePainter&) = delete;

  void Paint(World& world, const Letterbox& box, const InputField* editing = nullptr);
  // The text painter's layout and refusal counts (what a long label costs).
  const SdlTextPainter& text() const { return *text_; }

 private:
  void ClearAll();
  void PaintCamera(World& world, const Camera& camera, const Letterbox& box);
  void PaintThroughEffect(World& world, const Camera& camera, const PixelRect& viewport,
                          const Letterbox& box);
  SDL_Texture* Target(int index, int w, int h);

  SDL_Renderer* renderer_;
  std::unique_ptr<SdlTextPainter> text_;
  std::unique_ptr<SdlTextureCache> textures_;
  std::unique_ptr<SdlBoxPainter> boxes_;
  std::unique_ptr<SdlSpritePainter> sprites_;
  std::unique_ptr<SdlUiPainter> ui_;
  std::unique_ptr<SdlOverlayPainter> overlays_;
  // The post effect's source and destination, kept while the viewport keeps its size.
  SDL_Texture* targets_[2] = {nullptr, nullptr};
  int targetW_ = 0, targetH_ = 0;
  bool targetsFailedLogged_ = false;
};

}  // namespace engine
