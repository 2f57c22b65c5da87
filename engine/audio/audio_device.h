#pragma once
// What the audio sources of a world tell the sound hardware. The headless default records the
// calls (RecordingAudioDevice); the SDL backend puts a mixer behind the same interface.
//
// A source is known by its id. Play of a clip replaces what the source's clip was playing and
// starts at the beginning; a one-shot adds a voice beside it. Stop, Pause and Resume act on all
// of a source's voices. Volume and mute apply to the source's voices now and later; the master
// volume scales everything (0 when no listener is on).
#include <cstdint>
#include <string>

namespace engine {

// Music and effects are switched on and off separately by the game's settings.
enum class AudioChannel { Effects, Music };

using AudioSourceId = std::uint64_t;

struct AudioPlay {
  AudioSourceId source = 0;
  AudioChannel channel = AudioChannel::Effects;
  std::string clip;
  float volume = 1;       // the source's volume, 0..1
  float volumeScale = 1;  // a one-shot's own scale, 0..1; 1 for the source's clip
  bool mute = false;
  bool loop = false;
  bool oneShot = false;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Play(const AudioPlay& play) = 0;
  virtual void Stop(AudioSourceId source) = 0;
  virtual void Pause(AudioSourceId source) = 0;
  virtual void Resume(AudioSourceId source) = 0;
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  virtual void SetMute(AudioSourceId source, bool mute) = 0;
  virtual void SetLoop(AudioSourceId source, bool loop) = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
