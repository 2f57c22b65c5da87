/*
 * Creates the audio manager, hands it the fight's sound list and puts the listener on the main
 * camera. The camera has to exist before this runs; if it is not found, a line is logged and setup
 * carries on.
 */
#include <string>

#include "common/scene_names.h"
#include "common/sound_names.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "presentation/audio_manager.h"
#include "scenes/fight/services_parts.h"
#include "scenes/scene_sound.h"

void BuildServicesSound(engine::Scene& scene) {
  engine::Object& audio = scene.CreateObject(std::string(SceneName::kAudioManager));
  audio.AddComponent<AudioManager>().SetClips(SoundName::kFight);
  // Without a listener the scene hears nothing.
  if (engine::Object* camera = scene.Find(SceneName::kMainCamera)) {
    camera->AddComponent<engine::AudioListener>();
  } else {
    engine::Log::Info("fight: no \"Main Camera\" to carry the audio listener");
  }
}
