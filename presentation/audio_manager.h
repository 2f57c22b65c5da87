#pragma once
// The fight's sound service, on the scene object "AudioManager": one source per sound.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Component {
 public:
  // Each plays its own source once from the start.
  void PlayHitSound1();  // light hit
  void PlayHitSound2();  // heavy hit
  void PlayHitSound3();  // third hit
  void PlayStunSound();
  void PlayStoneHurt();
  void PlayStoneBroken();
  void PlayBlockSound();
  void PlayParrySound();
  void PlayFireballSound();
  void PlayEatSound();
  void PlayItemClickSound();
  void PlaySwingNunchakuSound();
  void PlayCompletedExamSound();
  void PlaySwingArmSound();  // a moment late, to land with the swing

  // Played directly by the bag and the finisher slider.
  engine::Ref<engine::AudioSource> blockClipSource;
  engine::Ref<engine::AudioSource> clashClipSource;
  engine::Ref<engine::AudioSource> clickClipSource;

  std::vector<std::string> calls;
};
