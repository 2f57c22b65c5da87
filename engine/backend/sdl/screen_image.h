#pragma once
// A picture read back from the window or a PNG: RGBA bytes, top row first. Tests look at pixels
// through it without seeing SDL.
#include <cstdint>
#include <vector>

namespace engine {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  // Outside the picture: transparent black.
  Rgba At(int x, int y) const;
};

}  // namespace engine
