#pragma once
// An image the backend renders into, handed to a camera's post effect. Opaque to the model: only
// the backend that made it knows what `native` points at; `FillRect` lets model code paint
// into it without knowing the backend.
#include <functional>

#include "engine/core/math.h"

namespace engine {

struct RenderImage {
  void* native = nullptr;
  int width = 0;
  int height = 0;
  // Blends a rectangle of image pixels (origin top left) in the colour; null when the backend
  // gives no way to paint (headless).
  std::function<void(const Rect& pixels, Color color)> FillRect;
};

}  // namespace engine
