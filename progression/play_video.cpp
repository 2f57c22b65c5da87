/*
 * Gives the named clip to a video player created on first use, then starts it from a coroutine,
 * looping and with audio track 0 muted.
 */
#include "progression/play_video.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/video/video_player.h"

void PlayVideo::PlayClip(std::string_view videoToPlayName) {
  std::size_t index = kClipNames.size();
  for (std::size_t i = 0; i < kClipNames.size(); ++i) {
    if (kClipNames[i] == videoToPlayName) index = i;
  }
  // An unknown name leaves the current preview running.
  if (index == kClipNames.size()) return;
  if (!videoPlayer) {
    videoPlayer = gameObject().AddComponent<engine::VideoPlayer>();
    videoPlayer->playOnAwake = false;
  }
  videoPlayer->SetClip(clips[index]);
  videoPlayer->Prepare();
  // Ends the previous preview's coroutine, so that only one drives the shared player.
  StopRoutine(preview_);
  preview_ = StartRoutine(Preview());
}

engine::Routine PlayVideo::Preview() {
  if (videoPlayer && !videoPlayer->isPrepared()) {
    engine::Log::Info("Preparing Video");
    co_await engine::Wait(kPrepareSeconds);
  }
  if (!videoPlayer) co_return;
  videoPlayer->targetImage = image;
  videoPlayer->isLooping = true;
  videoPlayer->Play();
  videoPlayer->SetDirectAudioMute(0, true);
  while (videoPlayer && videoPlayer->isPlaying()) co_await engine::NextFrame();
}
