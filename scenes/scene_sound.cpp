/*
 * Creates a scene's music object: an audio source on the music channel, with a player component
 * beside it that is given the whole track list.
 */
#include "scenes/scene_sound.h"

#include <string>

#include "common/scene_names.h"
#include "common/sound_names.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "presentation/music_random.h"

namespace {
constexpr float kMusicVolume = 0.6f;  // under the effects
}

void BuildMusic(engine::Scene& scene) {
  engine::Object& music = scene.CreateObject(std::string(SceneName::kMusic));
  auto& source = music.AddComponent<engine::AudioSource>();
  source.playOnAwake = true;
  source.channel = engine::AudioChannel::Music;
  source.SetVolume(kMusicVolume);
  auto& player = music.AddComponent<MusicRandom>();
  // Appends in the order of SoundName::kSoundtrack, after anything the list already holds.
  for (std::string_view track : SoundName::kSoundtrack) player.soundtrack.emplace_back(track);
}
