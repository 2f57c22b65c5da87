#include <array>
#include <string>

#include "common/scene_names.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "presentation/audio_manager.h"
#include "scenes/fight/services_parts.h"

namespace {
// Clip names in the catalogue (assets/audio/clips.json), in AudioManager::Sound order.
constexpr std::array<const char*, AudioManager::kSoundCount> kClips = {
    "hit1",     "hit2", "hit3",      "stun",          "stoneHurt",     "stoneBroken", "block", "parry",
    "fireball", "eat",  "itemClick", "swingNunchaku", "completedExam", "swingArm",    "clash",
    "money",    "fillExp",
};
}  // namespace

void BuildServicesSound(engine::Scene& scene) {
  engine::Object& audio = scene.CreateObject(std::string(SceneName::kAudioManager));
  for (const char* clip : kClips) {
    auto& source = audio.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.SetClip(clip);
  }
  audio.AddComponent<AudioManager>();
}
