#pragma once
// Writes what the renderer has drawn this frame to a PNG file (call before presenting).
#include <string>

#include "engine/backend/sdl/screen_image.h"

struct SDL_Renderer;

namespace engine {

class SdlScreenshot {
 public:
  // False, with a log line, when the pixels cannot be read or the file cannot be written.
  static bool Save(SDL_Renderer* renderer, const std::string& path);
  // A PNG read back; empty (logged) when it cannot be read.
  static ScreenImage Load(const std::string& path);
};

}  // namespace engine
