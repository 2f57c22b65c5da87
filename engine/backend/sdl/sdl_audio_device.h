#pragma once
// The world's sounds through SDL_mixer.
//
// Clips are found by name: the catalogue's file under assets/audio/, else <name>.wav, .ogg or
// .mp3 there. A clip that cannot be found or decoded is silent and logged once. Every voice is a
// mixer channel; a source's clip voice and its one-shots are tracked so stop, pause, volume and
// mute reach exactly them, and a finished channel that another source took over is left alone.
// Music and effects play in separate channel groups. A loop change applies from the next play:
// the mixer cannot change a playing voice's loop count.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace engine {

class AudioClipLibrary;

class SdlAudioDevice final : public AudioDevice {
 public:
  // Null, with one log line, when no sound device can be opened (no sound card in CI).
  static std::unique_ptr<SdlAudioDevice> Open(AudioClipLibrary& clips, std::string audioFolder);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Play(const AudioPlay& play) override;
  void Stop(AudioSourceId source) override;
  void Pause(AudioSourceId source) override;
  void Resume(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void SetMute(AudioSourceId source, bool mute) override;
  void SetLoop(AudioSourceId source, bool loop) override;
  void SetMasterVolume(float volume) override;

 private:
  struct Voice {
    int channel;
    float volumeScale;
  };
  struct Source {
    AudioChannel group = AudioChannel::Effects;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    std::vector<Voice> voices;  // the clip voice first when it plays
  };

  SdlAudioDevice(AudioClipLibrary& clips, std::string audioFolder);
  Mix_Chunk* Chunk(const std::string& name);
  std::string FileFor(const std::string& name) const;
  int StartVoice(Mix_Chunk* chunk, const AudioPlay& play);
  // Drops voices whose channel finished or went to another source.
  void Prune(AudioSourceId id, Source& source);
  void ApplyVolume(const Source& source, const Voice& voice) const;
  void ApplyVolumes(AudioSourceId id);
  void ForEachVoice(AudioSourceId id, void (*action)(int channel));
  static int GroupTag(AudioChannel group);

  AudioClipLibrary& clips_;
  std::string audioFolder_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: missing, already logged
  std::map<AudioSourceId, Source> sources_;
  std::vector<AudioSourceId> channelOwner_;  // per mixer channel: the source that last took it
  float master_ = 1;
  bool channelsFullLogged_ = false;
};

}  // namespace engine
