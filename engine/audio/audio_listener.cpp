/*
 * Counts a listener in and out of its world's audio system as it is switched on and off, and
 * forwards the listener volume there.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

void AudioListener::OnEnable() { world().audio().ListenerOn(); }
void AudioListener::OnDisable() { world().audio().ListenerOff(); }

float AudioListener::volume(World& world) { return world.audio().listenerVolume(); }
void AudioListener::SetVolume(World& world, float volume) { world.audio().SetListenerVolume(volume); }

}  // namespace engine
