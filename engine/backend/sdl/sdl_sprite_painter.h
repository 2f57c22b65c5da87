#pragma once
// Draws sprite renderers as one camera sees them.
//
// A sprite with an image shows it, tinted by the renderer's colour times its material "_Color",
// mirrored by its flips and turned by its object's z rotation about the pivot; "_FlashAmount"
// lays white over it additively. A sprite without an image is a labelled box of its size in that
// colour. Positions go world -> camera screen (the 9:16 area, y up) -> output pixels.
#include <vector>

#include "engine/backend/sdl/letterbox.h"
#include "engine/core/math.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;
class SdlBoxPainter;
class SdlTextureCache;
class SpriteRenderer;

// Where a camera's picture goes: output pixels of the screen's lower-left corner and height, so a
// picture drawn into an off-screen image for a post effect can shift its origin.
struct CameraTarget {
  int originX = 0;  // output x of screen x = 0
  int bottomY = 0;  // output y of screen y = 0
};

class SdlSpritePainter {
 public:
  SdlSpritePainter(SDL_Renderer* renderer, SdlTextureCache& textures, SdlBoxPainter& boxes)
      : renderer_(renderer), textures_(textures), boxes_(boxes) {}

  void Draw(const Camera& camera, const std::vector<SpriteRenderer*>& sprites, const CameraTarget& target);
  static Color TintOf(const SpriteRenderer& renderer);

 private:
  void DrawOne(const Camera& camera, const SpriteRenderer& renderer, const CameraTarget& target);
  // `source` (texture pixels, null for all of it) picks the part of the texture drawn.
  void DrawImage(SDL_Texture* texture, const SpriteRenderer& renderer, const PixelRect& rect, Color tint,
                 const SDL_Rect* source = nullptr);

  SDL_Renderer* renderer_;
  SdlTextureCache& textures_;
  SdlBoxPainter& boxes_;
};

}  // namespace engine
