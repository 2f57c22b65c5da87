#pragma once
// One frame's drawing, back to front: sprites, then each root canvas with its UI elements
// (rectangles in canvas reference pixels, alpha through canvas groups).
//
// The pointers are valid until the world's next structural change (the end of the frame): collect,
// draw, drop.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class Graphic;
class SpriteRenderer;

struct UiDraw {
  Graphic* graphic;
  Rect rect;
  float alpha;
};

struct CanvasDraw {
  Canvas* canvas;
  std::vector<UiDraw> elements;
};

struct RenderList {
  std::vector<SpriteRenderer*> sprites;
  std::vector<CanvasDraw> canvases;
};

}  // namespace engine
