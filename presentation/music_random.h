#pragma once
// The music player on "Music". For now it notes the options page's switch; the tracks come with
// the sound set.
#include <string>
#include <vector>

#include "engine/core/component.h"

class MusicRandom : public engine::Component {
 public:
  void ToggleMusic(int on);

  std::vector<std::string> calls;
};
