#pragma once
// A sound the game can play, known by name. The length (seconds) tells a source when a clip
// that does not loop has ended; `file` is the sound file under assets/audio/ for a backend that
// decodes it.
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  double length = 0;
  std::string file;
};

}  // namespace engine
