#pragma once
// Writes what the renderer has drawn this frame to a PNG file (call before presenting).
#include <string>

struct SDL_Renderer;

namespace engine {

class SdlScreenshot {
 public:
  // False, with a log line, when the pixels cannot be read or the file cannot be written.
  static bool Save(SDL_Renderer* renderer, const std::string& path);
};

}  // namespace engine
