/*
 * Plays a clip and one-shots through the world's audio device and works out from the clock whether
 * they still sound. The device is never asked: start times, lengths and frame numbers kept here
 * decide isPlaying. Pausing stores the moment, and UnPause shifts the times by the length of the
 * pause. Setters tell the device only while the source has a voice; otherwise the next Play
 * carries the new values.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/time/time.h"

namespace engine {

double AudioSource::Now() const { return world().time().realtimeSinceStartup; }
std::int64_t AudioSource::Frame() const { return world().time().frameCount; }
AudioDevice& AudioSource::device() const { return world().audio().device(); }
double AudioSource::LengthOf(std::string_view clip) const { return world().audio().clips().LengthOf(clip); }

bool AudioSource::ClipSounds() const {
  if (!clipPlaying_) return false;
  // A clip of length 0.35 started at 10.0 sounds until 10.35; the frame test covers clips of
  // length 0 during their first frame.
  return loop_ || Frame() == clipFrame_ || Now() - clipStartedAt_ < clipLength_;
}

bool AudioSource::OneShotsSound() const { return Frame() == oneShotFrame_ || Now() < oneShotsEndAt_; }

bool AudioSource::isPlaying() const { return !paused_ && (ClipSounds() || OneShotsSound()); }

bool AudioSource::CanPlay(std::string_view what, std::string_view clip) const {
  if (!isActiveAndEnabled()) {
    Log::Warn("AudioSource on '" + gameObject().name + "': " + std::string(what) + " while switched off; ignored");
    return false;
  }
  if (clip.empty()) {
    Log::Warn("AudioSource on '" + gameObject().name + "': " + std::string(what) + " with no clip; ignored");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("Play", clip_)) return;
  // Must run before the new start time is set, or the pause would be added to it and the clip
  // would end late.
  UnPause();
  clipPlaying_ = true;
  clipStartedAt_ = Now();
  clipFrame_ = Frame();
  clipLength_ = LengthOf(clip_);
  device().Play({id(), channel, clip_, volume_, 1.0f, mute_, loop_, false});
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
  if (!CanPlay("PlayOneShot", clip)) return;
  if (std::isnan(volumeScale)) {
    Log::Warn("AudioSource on '" + gameObject().name + "': PlayOneShot with a NaN volume scale; ignored");
    return;
  }
  UnPause();
  // One end time serves all one-shots, so the latest wins: with 12.0 stored, a sound ending at
  // 11.5 changes nothing.
  oneShotsEndAt_ = std::max(oneShotsEndAt_, Now() + LengthOf(clip));
  oneShotFrame_ = Frame();
  device().Play({id(), channel, std::string(clip), volume_, Clamp01(volumeScale), mute_, false, true});
}

void AudioSource::Stop() {
  if (!HasVoice()) return;
  clipPlaying_ = false;
  paused_ = false;
  oneShotsEndAt_ = 0;
  // Without this reset, a one-shot started in this frame would still count as sounding after Stop.
  oneShotFrame_ = -1;
  device().Stop(id());
}

void AudioSource::Pause() {
  // A paused source is not playing, so a second Pause cannot move pausedAt_.
  if (!isPlaying()) return;
  paused_ = true;
  pausedAt_ = Now();
  device().Pause(id());
}

void AudioSource::UnPause() {
  if (!paused_) return;
  // Every sound picks up where it was: the pause shifts all end times.
  const double pausedFor = Now() - pausedAt_;
  clipStartedAt_ += pausedFor;
  // An end time already past when the pause began stays past, because the clock moved on by the
  // same amount.
  oneShotsEndAt_ += pausedFor;
  paused_ = false;
  device().Resume(id());
}

void AudioSource::SetClip(std::string name) {
  if (name == clip_) return;
  Stop();
  clip_ = std::move(name);
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  // Otherwise switching the loop on would make a finished clip count as sounding again. While
  // paused the clock has run on, so the test would mislead and is left out.
  if (clipPlaying_ && !paused_ && !ClipSounds()) clipPlaying_ = false;  // an ended clip stays ended
  if (!loop && clipPlaying_ && clipLength_ > 0) {
    const double reference = paused_ ? pausedAt_ : Now();
    // Moves the start to that of the current pass. With length 2, start 10 and loop off at 15,
    // fmod(5, 2) is 1, so the start becomes 14 and the clip ends at 16.
    clipStartedAt_ = reference - std::fmod(reference - clipStartedAt_, clipLength_);
  }
  loop_ = loop;
  if (HasVoice()) device().SetLoop(id(), loop_);
}

void AudioSource::SetVolume(float volume) {
  if (std::isnan(volume)) {
    Log::Warn("AudioSource on '" + gameObject().name + "': refused a NaN volume");
    return;
  }
  const float clamped = Clamp01(volume);
  if (clamped == volume_) return;
  volume_ = clamped;
  if (HasVoice()) device().SetVolume(id(), volume_);
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  if (HasVoice()) device().SetMute(id(), mute_);
}

void AudioSource::OnEnable() {
  if (playOnAwake && !clip_.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
