#pragma once
// The ears of a scene, usually on its camera. While no listener is on, nothing is heard; the
// loading scene switches its own off so the scene it loads is the one heard.
//
// The listener volume belongs to the world and scales every sound.
#include "engine/core/component.h"

namespace engine {

class World;

class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static float volume(World& world);
  // Clamped to 0..1.
  static void SetVolume(World& world, float volume);
};

}  // namespace engine
