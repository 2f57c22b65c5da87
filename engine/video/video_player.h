#pragma once
// Plays a video clip into a RawImage. There is no decoder in the model: a clip is its name and its
// length from the clip table (VideoClips), and `targetImage` shows the labelled placeholder
// texture "VIDEO: <clip>" while the clip plays (restored to what it showed before when playback
// stops). The backend may draw real frames over that.
//
// Prepare() makes the player ready on the next frame (isPrepared). Play() prepares when needed
// and starts; playback time runs on real time from the first prepared frame, so a paused game
// (time scale 0) does not stop a video. At the clip's end a looping player wraps round, others
// stop; either way loopPointReached is told (once per frame, however many times it wrapped).
// A clip with no length cannot play: Play logs it, and the next frame ends it at once, telling
// loopPointReached, so a scene waiting for the video's end still goes on.
// playOnAwake plays when the player is enabled; disabling the player stops it.
//
// Every playback start is recorded in playedClips() and logged, for headless runs and tests.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_event.h"

namespace engine {

class VideoPlayer : public Component {
 public:
  static constexpr const char* kPlaceholderPrefix = "VIDEO: ";

  bool isLooping = false;
  bool playOnAwake = true;
  Ref<RawImage> targetImage;
  UiEvent<VideoPlayer&> loopPointReached;

  const std::string& clip() const { return clip_; }
  // A new clip stops the player and drops its preparation.
  void SetClip(std::string clip);

  void Prepare();
  bool isPrepared() const;
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip. (Named apart from Component::time(), the world's clock.)
  double currentTime() const { return time_; }
  double length() const { return length_; }

  const std::vector<std::string>& playedClips() const { return played_; }

  // Audio tracks of a clip, muted one by one. Our clips are silent, so this only notes the wish.
  static constexpr int kAudioTracks = 8;
  void SetDirectAudioMute(int track, bool mute);
  bool GetDirectAudioMute(int track) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void LookUpLength();
  void ShowPlaceholder();
  void HidePlaceholder();
  void ReachEnd();

  std::string clip_;
  double length_ = 0;
  double time_ = 0;
  bool preparing_ = false;
  std::int64_t prepareFrame_ = 0;
  bool playing_ = false;
  bool showing_ = false;
  std::string savedTexture_;
  std::vector<std::string> played_;
  std::array<bool, kAudioTracks> muted_{};
};

}  // namespace engine
