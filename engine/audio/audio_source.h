#pragma once
// A sound emitter on a scene object: one clip of its own, plus any number of one-shots.
//
// - Play() starts the clip from the beginning, also when it is already playing. A source that is
//   switched off or on an inactive object does not play (logged).
// - With playOnAwake (on by default) the clip starts each time the source is switched on.
//   Switching it off stops everything it plays.
// - isPlaying is true while the clip or a one-shot sounds. A clip that does not loop ends after
//   its catalogue length in real time (sounds ignore the time scale). A clip the catalogue does
//   not know has length 0: it counts as playing until the end of the frame it started in, so a
//   caller waiting for the sound to end is never held forever. Paused sounds are not playing.
// - Volume is clamped to 0..1 (a NaN is refused); a muted source still plays, silently.
// - Changing the clip stops what the old one played.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  bool playOnAwake = true;
  AudioChannel channel = AudioChannel::Effects;

  const std::string& clip() const { return clip_; }
  void SetClip(std::string name);
  bool loop() const { return loop_; }
  // Switching the loop off lets the current pass finish.
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // The clip over whatever plays; volumeScale (0..1) multiplies the source's volume.
  void PlayOneShot(std::string_view clip, float volumeScale = 1.0f);
  bool isPlaying() const;

  AudioSourceId id() const { return creationIndex(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  double Now() const;
  std::int64_t Frame() const;
  bool ClipSounds() const;
  bool OneShotsSound() const;
  bool HasVoice() const { return clipPlaying_ || paused_ || OneShotsSound(); }
  bool CanPlay(std::string_view what, std::string_view clip) const;
  AudioDevice& device() const;
  double LengthOf(std::string_view clip) const;

  std::string clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;

  bool clipPlaying_ = false;  // Play given, Stop not yet (a finished clip still counts here)
  bool paused_ = false;
  double clipStartedAt_ = 0;  // real time at which the clip was at its start
  double clipLength_ = 0;
  std::int64_t clipFrame_ = -1;
  double oneShotsEndAt_ = 0;  // real time at which the last one-shot ends
  std::int64_t oneShotFrame_ = -1;
  double pausedAt_ = 0;
};

}  // namespace engine
