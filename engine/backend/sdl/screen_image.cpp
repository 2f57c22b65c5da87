/*
 * Looks up one pixel by column and row, giving zeroed bytes outside the picture or past the
 * buffer's end.
 */
#include "engine/backend/sdl/screen_image.h"

#include <cstddef>

namespace engine {

Rgba ScreenImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  if (i + 3 >= rgba.size()) return {};
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

}  // namespace engine
