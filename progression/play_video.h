#pragma once
// The skill pop-up's looping preview: plays a named clip into `image` with one video player,
// made on first use and shared by every pop-up.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class RawImage;
class VideoPlayer;
}  // namespace engine

class PlayVideo : public engine::Component {
 public:
  static constexpr float kPrepareSeconds = 1;
  // The names PlayClip accepts, in the order of `clips`.
  static constexpr std::array<std::string_view, 16> kClipNames = {
      "wallJump", "risingp",    "assist",     "airParry", "flask",   "spikedown", "shell",    "airGrab",
      "parryMeter", "twistSweep", "stomp", "twist",    "counter", "fireball",  "windmill", "demon"};

  void PlayClip(std::string_view videoToPlayName);

  engine::Ref<engine::RawImage> image;
  std::array<std::string, 16> clips;  // the clip of each name (scene data)
  engine::Ref<engine::VideoPlayer> videoPlayer;

 private:
  engine::Routine Preview();
  engine::RoutineHandle preview_;
};
