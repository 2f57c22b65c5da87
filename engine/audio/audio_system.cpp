/*
 * Holds a world's audio device and clip catalogue and derives the master volume from the
 * listeners. Changes to the listener count or volume go through SendMaster, which tells the device
 * only when the result differs.
 */
#include "engine/audio/audio_system.h"

#include <cmath>
#include <string>

#include "engine/audio/recording_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

AudioSystem::AudioSystem(const Time& time) : time_(time) {
  auto recording = std::make_unique<RecordingAudioDevice>(time_);
  // Taken before the move below, which leaves `recording` empty.
  recording_ = recording.get();
  device_ = std::move(recording);
  device_->SetMasterVolume(master_);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  if (!device) {
    Log::Warn("AudioSystem: refused a null audio device; keeping the current one");
    return;
  }
  device_ = std::move(device);
  recording_ = dynamic_cast<RecordingAudioDevice*>(device_.get());
  // SendMaster skips unchanged values, so a new device has to be told the current one here.
  device_->SetMasterVolume(master_);
}

AudioClipLibrary& AudioSystem::clips() {
  if (!clipsLoaded_) {
    // Set before loading, so a missing or bad file is not tried again on each call.
    clipsLoaded_ = true;
    clips_.LoadFile(AudioClipLibrary::DefaultPath());
  }
  return clips_;
}

void AudioSystem::SetListenerVolume(float volume) {
  if (std::isnan(volume)) {
    Log::Warn("AudioListener: refused a NaN volume");
    return;
  }
  listenerVolume_ = Clamp01(volume);
  SendMaster();
}

void AudioSystem::ListenerOn() {
  ++listenersOn_;
  SendMaster();
}

void AudioSystem::ListenerOff() {
  if (listenersOn_ > 0) --listenersOn_;
  SendMaster();
}

void AudioSystem::SendMaster() {
  const float master = listenersOn_ > 0 ? listenerVolume_ : 0.0f;
  if (master == master_) return;
  master_ = master;
  device_->SetMasterVolume(master_);
}

}  // namespace engine
