#pragma once
// The soundtrack player on "Music": plays random tracks from its list, one after another, on the
// audio source of its own object. With music on it is never silent for more than a frame between
// tracks; a track may come twice in a row.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

class MusicRandom : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  // 1 on, 0 off (the track stops at once); turning it on starts a track in the next frame.
  void ToggleMusic(int i);

  std::vector<std::string> soundtrack;  // clip names (scene data)
  engine::Ref<engine::AudioSource> track;
  int musicOnOff = 1;

  // Test seam: what the game asked to hear, while a test records calls.
  std::vector<std::string> calls;

 private:
  void PlayRandomTrack();
};
