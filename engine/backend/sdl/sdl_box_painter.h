#pragma once
// Plain shapes in output pixels: filled boxes, outlines, and the labelled box that stands in for a
// sprite without an image (its colour, its name written across it).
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
  // The label is sized to the box and drawn in black or white, whichever reads on the colour.
  void Labelled(const PixelRect& rect, Color color, const std::string& label);

 private:
  SDL_Renderer* renderer_;
  SdlTextPainter& text_;
};

}  // namespace engine
