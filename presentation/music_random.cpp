/*
 * Starts a random clip whenever music is on and the audio source has fallen silent. Start reads
 * the stored switch and finds the source, then Update polls it each frame. ToggleMusic changes the
 * switch in memory only and leaves restarting to Update.
 */
#include "presentation/music_random.h"

#include "common/call_record.h"
#include "common/save_keys.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "presentation/sound_switch.h"

void MusicRandom::Start() {
  musicOnOff = ReadSoundSwitch(prefs(), SaveKeys::kMusicOn, SaveDefaults::kMusicOn);
  track = GetComponent<engine::AudioSource>();
  if (!track) {
    engine::Log::Info("MusicRandom: no audio source on \"" + gameObject().name + "\"");
    return;
  }
  // Without playOnAwake the first track comes from Update's poll instead.
  if (track->playOnAwake && musicOnOff == 1) PlayRandomTrack();
}

void MusicRandom::Update() {
  if (track && !track->isPlaying() && musicOnOff == 1) PlayRandomTrack();
}

void MusicRandom::ToggleMusic(int i) {
  RecordCall(calls, "MusicRandom", "ToggleMusic", i);

  musicOnOff = i;
  if (i == 0 && track) track->Stop();
}

// An empty list would draw index 0 of nothing: it simply stays silent.
void MusicRandom::PlayRandomTrack() {
  if (soundtrack.empty()) return;
  const int index = random().Range(0, static_cast<int>(soundtrack.size()));
  track->SetClip(soundtrack[static_cast<std::size_t>(index)]);
  track->Play();
}
