#pragma once
// Plain shapes in output pixels: filled boxes, outlines, and the labelled box that stands in for a
// sprite without an image: an outline in its colour with its name small in the top-left corner, so
// a stand-in never hides what lies under it.
#include <string>

#include "engine/backend/sdl/letterbox.h"
#include "engine/core/math.h"

struct SDL_Renderer;

namespace engine {

class SdlTextPainter;

class SdlBoxPainter {
 public:
  SdlBoxPainter(SDL_Renderer* renderer, SdlTextPainter& text) : renderer_(renderer), text_(text) {}

  void Fill(const PixelRect& rect, Color color);
  void Outline(const PixelRect& rect, Color color, int thickness);
  // The label is drawn in the box's colour and clipped to the box.
  void Labelled(const PixelRect& rect, Color color, const std::string& label);

 private:
  SDL_Renderer* renderer_;
  SdlTextPainter& text_;
};

}  // namespace engine
