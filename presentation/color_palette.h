#pragma once
// A colour palette asset: the distinct opaque colours of a source texture, and a replacement for
// each, so a colour can be mapped through the palette.
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Texture2D;
}

class ColorPalette {
 public:
  // The texture's colours whose alpha is exactly 1, each once, in first-seen order.
  static std::vector<engine::Color> BuildPalette(const engine::Texture2D& texture);
  // `palette` from `source` (empty without one), copied into `newPalette`.
  void ResetPalette();
  // The replacement of the first palette entry equal to `color` to within a millionth in every
  // channel; the colour itself when none is.
  engine::Color GetColor(engine::Color color) const;

  std::shared_ptr<engine::Texture2D> source;
  std::vector<engine::Color> palette;
  std::vector<engine::Color> newPalette;
};
