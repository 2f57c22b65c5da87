/*
 * Runs the clock of a clip and shows a placeholder meanwhile. Play prepares the clip, and Update
 * adds real frame time from the following frame until the length is reached, then wraps or ends.
 * Pause keeps the time and the preparation, so Play resumes; Stop clears both.
 */
#include "engine/video/video_player.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/video/video_clips.h"

namespace engine {

void VideoPlayer::SetClip(std::string clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void VideoPlayer::LookUpLength() {
  length_ = VideoClips::Length(clip_);
  if (length_ <= 0) {
    Log::Warn("VideoPlayer on '" + gameObject().name + "': clip '" + clip_ + "' is not in the clip table; length 0");
  }
}

void VideoPlayer::Prepare() {
  if (preparing_) return;
  LookUpLength();
  preparing_ = true;
  prepareFrame_ = world().frameCount();
}

// Strictly later: prepared in frame 10, the player is ready from frame 11.
bool VideoPlayer::isPrepared() const { return preparing_ && world().frameCount() > prepareFrame_; }

void VideoPlayer::Play() {
  if (playing_) return;
  Prepare();
  // A time above 0 means resuming after a pause, which is not recorded as a new start.
  if (time_ <= 0) {
    played_.push_back(clip_);
    Log::Info("VideoPlayer on '" + gameObject().name + "': playing '" + clip_ + "'");
  }
  playing_ = true;
  ShowPlaceholder();
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
  if (track < 0 || track >= kAudioTracks) return Log::Warn("VideoPlayer: no audio track " + std::to_string(track));
  muted_[static_cast<std::size_t>(track)] = mute;
}

bool VideoPlayer::GetDirectAudioMute(int track) const {
  return track >= 0 && track < kAudioTracks && muted_[static_cast<std::size_t>(track)];
}

void VideoPlayer::Stop() {
  playing_ = false;
  preparing_ = false;
  time_ = 0;
  HidePlaceholder();
}

void VideoPlayer::OnEnable() {
  if (playOnAwake && !clip_.empty()) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
  if (!playing_ || !isPrepared()) return;
  // Handled before the looping branch, where a length of 0 would make fmod return NaN.
  if (length_ <= 0) {
    Log::Warn("VideoPlayer on '" + gameObject().name + "': clip '" + clip_ + "' has no length; ended at once");
    ReachEnd();
    return;
  }
  time_ += world().time().unscaledDeltaTime;
  if (time_ < length_) return;
  if (isLooping) {
    // Keeps the overshoot: with a length of 4, a time of 9 becomes 1, and the event is sent once.
    time_ = std::fmod(time_, length_);
    loopPointReached.Invoke(*this);
  } else {
    ReachEnd();
  }
}

void VideoPlayer::ReachEnd() {
  // All state is settled before the handlers run, so one that calls Play or SetClip is not undone
  // afterwards. The preparation is kept, so a replay needs no extra frame.
  playing_ = false;
  time_ = 0;
  HidePlaceholder();
  loopPointReached.Invoke(*this);
}

void VideoPlayer::ShowPlaceholder() {
  // Without the showing_ test a resume would save the placeholder itself as the texture to
  // restore.
  if (!targetImage || showing_) return;
  savedTexture_ = targetImage->texture;
  targetImage->texture = kPlaceholderPrefix + clip_;
  showing_ = true;
}

void VideoPlayer::HidePlaceholder() {
  if (!showing_) return;
  // Cleared even if the image is gone, so a later playback can show its placeholder again.
  showing_ = false;
  if (targetImage) targetImage->texture = savedTexture_;
}

}  // namespace engine
