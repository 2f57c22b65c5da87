/*
 * Turns each device call into an entry in a bounded list that can be queried afterwards. The calls
 * go through Record, which stamps frame, kind and source and returns the entry for the caller to
 * fill in. Fields a call does not set keep their defaults.
 */
#include "engine/audio/recording_audio_device.h"

#include "engine/core/call_recording.h"
#include "engine/time/time.h"

namespace engine {

AudioCall& RecordingAudioDevice::Record(AudioCallKind kind, AudioSourceId source) {
  if (!CallRecording::enabled()) {
    // The caller still needs something to write to, so it gets a spare entry, reset each time so
    // that old values do not carry over.
    discarded_ = AudioCall{};
    return discarded_;
  }
  // Dropping the oldest before adding keeps the size at kCapacity or below.
  if (calls_.size() >= kCapacity) calls_.pop_front();
  AudioCall& call = calls_.emplace_back();
  call.frame = time_.frameCount;
  call.kind = kind;
  call.source = source;
  return call;
}

void RecordingAudioDevice::Play(const AudioPlay& play) {
  AudioCall& call = Record(play.oneShot ? AudioCallKind::PlayOneShot : AudioCallKind::Play, play.source);
  call.channel = play.channel;
  call.clip = play.clip;
  call.volume = play.volume;
  call.volumeScale = play.volumeScale;
  call.mute = play.mute;
  call.loop = play.loop;
}

void RecordingAudioDevice::Stop(AudioSourceId source) { Record(AudioCallKind::Stop, source); }
void RecordingAudioDevice::Pause(AudioSourceId source) { Record(AudioCallKind::Pause, source); }
void RecordingAudioDevice::Resume(AudioSourceId source) { Record(AudioCallKind::Resume, source); }
void RecordingAudioDevice::SetVolume(AudioSourceId source, float volume) {
  Record(AudioCallKind::Volume, source).volume = volume;
}
void RecordingAudioDevice::SetMute(AudioSourceId source, bool mute) { Record(AudioCallKind::Mute, source).mute = mute; }
void RecordingAudioDevice::SetLoop(AudioSourceId source, bool loop) { Record(AudioCallKind::Loop, source).loop = loop; }
// The master volume belongs to no source, hence id 0.
void RecordingAudioDevice::SetMasterVolume(float volume) { Record(AudioCallKind::MasterVolume, 0).volume = volume; }

// Returns copies, oldest first, so the result stays usable after Clear or further calls.
std::vector<AudioCall> RecordingAudioDevice::CallsOf(AudioCallKind kind) const {
  std::vector<AudioCall> out;
  for (const AudioCall& c : calls_) {
    if (c.kind == kind) out.push_back(c);
  }
  return out;
}

std::vector<std::string> RecordingAudioDevice::PlayedClips() const {
  std::vector<std::string> out;
  for (const AudioCall& c : calls_) {
    if (c.kind == AudioCallKind::Play || c.kind == AudioCallKind::PlayOneShot) out.push_back(c.clip);
  }
  return out;
}

}  // namespace engine
