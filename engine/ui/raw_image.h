#pragma once
// A UI element showing a texture by name (a video frame, a render target) rather than a sprite.
// `uvRect` is the part of the texture shown, in normalised texture coordinates.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::string texture;
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
