#pragma once
// The headless audio device: plays nothing and records every call with the frame it came in,
// so tests can see what would have been heard.
//
// The record keeps the latest kCapacity calls, so long headless runs do not grow without end, and
// only while a test turns call records on (engine/core/call_recording.h): a headless play run
// keeps nothing.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class Time;

enum class AudioCallKind { Play, PlayOneShot, Stop, Pause, Resume, Volume, Mute, Loop, MasterVolume };

struct AudioCall {
  std::int64_t frame = 0;
  AudioCallKind kind = AudioCallKind::Play;
  AudioSourceId source = 0;  // 0 for the master volume
  AudioChannel channel = AudioChannel::Effects;
  std::string clip;
  float volume = 0;  // Play, PlayOneShot, Volume, MasterVolume
  float volumeScale = 1;
  bool mute = false;  // Play, PlayOneShot, Mute
  bool loop = false;  // Play, Loop
};

class RecordingAudioDevice : public AudioDevice {
 public:
  static constexpr std::size_t kCapacity = 10000;

  explicit RecordingAudioDevice(const Time& time) : time_(time) {}

  void Play(const AudioPlay& play) override;
  void Stop(AudioSourceId source) override;
  void Pause(AudioSourceId source) override;
  void Resume(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void SetMute(AudioSourceId source, bool mute) override;
  void SetLoop(AudioSourceId source, bool loop) override;
  void SetMasterVolume(float volume) override;

  const std::deque<AudioCall>& calls() const { return calls_; }
  std::vector<AudioCall> CallsOf(AudioCallKind kind) const;
  // Clip names of every Play and PlayOneShot, oldest first.
  std::vector<std::string> PlayedClips() const;
  void Clear() { calls_.clear(); }

 private:
  AudioCall& Record(AudioCallKind kind, AudioSourceId source);

  const Time& time_;
  std::deque<AudioCall> calls_;
  AudioCall discarded_;  // written and dropped while recording is off
};

}  // namespace engine
