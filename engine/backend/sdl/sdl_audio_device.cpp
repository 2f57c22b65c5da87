/*
 * Plays clips on SDL_mixer channels on behalf of numbered sources. Play records the source's
 * settings, loads or reuses the clip's chunk, takes a free channel from the music or effects group
 * and sets its level. Channels are reused, so a table of owners tells whether a remembered voice
 * still belongs to its source, and later calls prune stale voices before touching a channel. Open
 * must succeed first, since the constructor relies on an open mixer.
 */
#include "engine/backend/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// 1024 sample frames at 44100 Hz are about 23 ms of sound per mixing step.
constexpr int kChunkSamples = 1024;
// A few music voices (a soundtrack and a cross-fade) can never be taken by a burst of effects.
constexpr int kMusicChannels = 4;
// With the 4 music channels this makes 32: channels 0 to 3 carry music, 4 to 31 effects.
constexpr int kEffectChannels = 28;
constexpr int kMusicGroup = 1;
constexpr int kEffectsGroup = 2;
constexpr const char* kTryExtensions[] = {".wav", ".ogg", ".mp3"};

// Volumes arrive from game code; a NaN must become silence, not a mixer level.
float Unit(float v) { return std::isfinite(v) ? Clamp01(v) : 0.0f; }
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioClipLibrary& clips, std::string audioFolder) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
    Log::Warn(std::string("audio: the mixer cannot open (") + Mix_GetError() + "); the game runs silent");
    // Each failure undoes what was started before it, because no object exists yet whose
    // destructor could.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(clips, std::move(audioFolder)));
}

SdlAudioDevice::SdlAudioDevice(AudioClipLibrary& clips, std::string audioFolder)
    : clips_(clips), audioFolder_(std::move(audioFolder)) {
  const int total = Mix_AllocateChannels(kMusicChannels + kEffectChannels);
  // Sized by what the mixer really allocated, so every channel number it hands out is a valid
  // index.
  channelOwner_.assign(static_cast<std::size_t>(std::max(total, 0)), 0);
  Mix_GroupChannels(0, kMusicChannels - 1, kMusicGroup);
  Mix_GroupChannels(kMusicChannels, total - 1, kEffectsGroup);
}

SdlAudioDevice::~SdlAudioDevice() {
  // Playback stops before the chunks are freed, and the chunks go before the mixer closes. Null
  // entries stand for clips that failed to load.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::GroupTag(AudioChannel group) {
  return group == AudioChannel::Music ? kMusicGroup : kEffectsGroup;
}

std::string SdlAudioDevice::FileFor(const std::string& name) const {
  namespace fs = std::filesystem;
  // A catalogue entry with a file wins without a check that the file exists; a bad path shows up
  // when Chunk loads it. Otherwise the first existing extension wins, in array order.
  if (const AudioClip* clip = clips_.Find(name); clip != nullptr && !clip->file.empty()) {
    return (fs::path(audioFolder_) / clip->file).string();
  }
  std::error_code ec;
  for (const char* ext : kTryExtensions) {
    const fs::path candidate = fs::path(audioFolder_) / (name + ext);
    if (fs::exists(candidate, ec)) return candidate.string();
  }
  return {};
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  const std::string file = FileFor(name);
  Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
  if (chunk == nullptr) {
    Log::Warn("audio: clip '" + name + "' " + (file.empty() ? "has no file" : "cannot be read: " + file) +
              "; it stays silent");
  }
  // Failures are stored as null too, so a missing clip costs one search and one log line, however
  // often it is played.
  chunks_[name] = chunk;
  return chunk;
}

int SdlAudioDevice::StartVoice(Mix_Chunk* chunk, const AudioPlay& play) {
  // Gives a free channel of the group, or -1 when all are busy; a playing voice is never cut off
  // to make room.
  const int channel = Mix_GroupAvailable(GroupTag(play.channel));
  if (channel < 0) {
    if (!channelsFullLogged_)
      Log::Warn("audio: every mixer channel is busy; sounds are dropped until one frees");
    channelsFullLogged_ = true;
    return -1;
  }
  // A loop count of -1 repeats until halted, 0 plays once. One-shots never loop.
  const bool loop = play.loop && !play.oneShot;
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
  channelOwner_[static_cast<std::size_t>(channel)] = play.source;
  return channel;
}

void SdlAudioDevice::Play(const AudioPlay& play) {
  Source& source = sources_[play.source];
  source.group = play.channel;
  source.volume = Unit(play.volume);
  source.mute = play.mute;
  if (!play.oneShot) source.loop = play.loop;
  // Pruning comes before the halt below, which could otherwise stop a channel now playing for
  // another source.
  Prune(play.source, source);
  if (!play.oneShot && !source.voices.empty()) {
    // The clip voice is replaced; one-shots play on beside it.
    Mix_HaltChannel(source.voices.front().channel);
    source.voices.erase(source.voices.begin());
  }
  Mix_Chunk* chunk = Chunk(play.clip);
  if (chunk == nullptr) return;
  const int channel = StartVoice(chunk, play);
  if (channel < 0) return;
  const Voice voice{channel, play.oneShot ? Unit(play.volumeScale) : 1.0f};
  if (play.oneShot) {
    source.voices.push_back(voice);
  } else {
    source.voices.insert(source.voices.begin(), voice);
  }
  // A mixer channel keeps its previous level, so a new voice needs its own set at once.
  ApplyVolume(source, voice);
}

void SdlAudioDevice::Prune(AudioSourceId id, Source& source) {
  std::erase_if(source.voices, [&](const Voice& v) {
    // If source 7 finished on channel 5 and source 9 then took it, the owner is 9 and source 7
    // forgets the voice. A paused channel still counts as playing, so its voice is kept.
    return channelOwner_[static_cast<std::size_t>(v.channel)] != id || Mix_Playing(v.channel) == 0;
  });
}

void SdlAudioDevice::ApplyVolume(const Source& source, const Voice& voice) const {
  // Volume 0.5, scale 0.5 and master 1 give 0.25, which is level 32 of 128.
  const float level = source.mute ? 0.0f : source.volume * voice.volumeScale * master_;
  Mix_Volume(voice.channel, static_cast<int>(std::lround(Unit(level) * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::ApplyVolumes(AudioSourceId id) {
  auto it = sources_.find(id);
  if (it == sources_.end()) return;
  Prune(id, it->second);
  for (const Voice& v : it->second.voices) ApplyVolume(it->second, v);
}

// The action is a plain function pointer, so the lambdas passed in cannot capture anything.
void SdlAudioDevice::ForEachVoice(AudioSourceId id, void (*action)(int channel)) {
  auto it = sources_.find(id);
  if (it == sources_.end()) return;
  Prune(id, it->second);
  for (const Voice& v : it->second.voices) action(v.channel);
}

void SdlAudioDevice::Stop(AudioSourceId source) {
  ForEachVoice(source, [](int channel) { Mix_HaltChannel(channel); });
  // Erased only after its voices are halted, since the entry is what finds them.
  sources_.erase(source);
}

void SdlAudioDevice::Pause(AudioSourceId source) {
  ForEachVoice(source, [](int channel) { Mix_Pause(channel); });
}

void SdlAudioDevice::Resume(AudioSourceId source) {
  ForEachVoice(source, [](int channel) { Mix_Resume(channel); });
}

void SdlAudioDevice::SetVolume(AudioSourceId source, float volume) {
  // An unknown source gets an entry here, but its next Play overwrites the volume.
  sources_[source].volume = Unit(volume);
  ApplyVolumes(source);
}

void SdlAudioDevice::SetMute(AudioSourceId source, bool mute) {
  sources_[source].mute = mute;
  ApplyVolumes(source);
}

void SdlAudioDevice::SetLoop(AudioSourceId source, bool loop) { sources_[source].loop = loop; }

void SdlAudioDevice::SetMasterVolume(float volume) {
  master_ = Unit(volume);
  // ApplyVolumes looks sources up without adding any, so the map keeps its shape during this loop.
  for (auto& [id, source] : sources_) ApplyVolumes(id);
}

}  // namespace engine
