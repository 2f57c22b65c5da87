#pragma once
// The audio of one world: its device, its clip catalogue and its listeners.
//
// The device starts as a RecordingAudioDevice; a backend replaces it with SetDevice before any
// scene loads. The master volume the device hears is the listener volume while at least one
// AudioListener is on, and 0 while none is (a scene with its listener switched off is silent).
#include <memory>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_device.h"

namespace engine {

class RecordingAudioDevice;
class Time;

class AudioSystem {
 public:
  explicit AudioSystem(const Time& time);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioDevice& device() { return *device_; }
  // A null device is refused (logged). The new device is told the master volume at once.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  // The recording device while it is the one in use, else null.
  RecordingAudioDevice* recording() { return recording_; }

  // Reads the catalogue file on first use.
  AudioClipLibrary& clips();

  float listenerVolume() const { return listenerVolume_; }
  // Clamped to 0..1; a NaN is refused (logged).
  void SetListenerVolume(float volume);
  float masterVolume() const { return master_; }
  int listenersOn() const { return listenersOn_; }

  // Called by AudioListener as it is switched on and off.
  void ListenerOn();
  void ListenerOff();

 private:
  void SendMaster();

  const Time& time_;
  std::unique_ptr<AudioDevice> device_;
  RecordingAudioDevice* recording_ = nullptr;
  AudioClipLibrary clips_;
  bool clipsLoaded_ = false;
  float listenerVolume_ = 1;
  int listenersOn_ = 0;
  float master_ = 0;
};

}  // namespace engine
