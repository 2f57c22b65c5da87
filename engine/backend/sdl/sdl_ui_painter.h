#pragma once
// Draws the canvases: images (plain, filled horizontally, vertically or radially), texts with
// their rich-text runs, raw images (a video's placeholder among them), each at its canvas-group
// alpha. Graphics inside a scroll view are clipped to its viewport; a button that cannot be
// pressed shows dimmed; the input field being typed in is outlined.
#include <vector>

#include "engine/backend/sdl/letterbox.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Graphic;
class Image;
class InputField;
class RawImage;
class SdlBoxPainter;
class SdlTextPainter;
class SdlTextureCache;
class Text;
class World;
struct UiDraw;

class SdlUiPainter {
 public:
  SdlUiPainter(SDL_Renderer* renderer, SdlTextureCache& textures, SdlBoxPainter& boxes, SdlTextPainter& text)
      : renderer_(renderer), textures_(textures), boxes_(boxes), text_(text) {}

  void Draw(World& world, const Letterbox& box, const InputField* editing);

 private:
  void DrawElement(const UiDraw& draw, const Letterbox& box);
  void DrawImage(const Image& image, const UiDraw& draw, const Letterbox& box);
  void DrawWithoutPicture(const Image& image, const PixelRect& rect, Color tint, const Letterbox& box);
  void DrawRadial(const Image& image, SDL_Texture* texture, Color tint, const UiDraw& draw,
                  const Letterbox& box);
  void DrawText(const Text& text, const UiDraw& draw, const Letterbox& box);
  void DrawRawImage(const RawImage& image, const UiDraw& draw, const Letterbox& box);
  bool ClipToScrollView(const Graphic& graphic, const Letterbox& box);
  static Color Tint(const Graphic& graphic, float alpha);

  SDL_Renderer* renderer_;
  SdlTextureCache& textures_;
  SdlBoxPainter& boxes_;
  SdlTextPainter& text_;
  // Where the canvas being drawn has put text so far this frame.
  std::vector<PixelRect> textsDrawn_;
};

}  // namespace engine
