#pragma once
// The fight's sound service, on the scene object "AudioManager": one source per sound, each play
// starting its own source from the beginning.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Component {
 public:
  // The sources, in the order the scene adds them.
  enum Sound {
    kHit1,
    kHit2,
    kHit3,
    kStun,
    kStoneHurt,
    kStoneBroken,
    kBlock,
    kParry,
    kFireball,
    kEat,
    kItemClick,
    kSwingNunchaku,
    kCompletedExam,
    kSwingArm,
    kClash,
    kMoney,
    kFillExp,
    kSoundCount
  };
  static constexpr float kSwingArmDelay = 0.1f;  // s: lands the whoosh with the swing itself

  void Awake() override;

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
  void PlayCompletedTaskSound();  // the board exam's chime for a correct break
  void PlaySwingArmSound();  // a moment late, to land with the swing
  void PlayMoneySound();     // each coin of an end-of-match gold count
  void PlayFillExpSound();   // each click of the experience bar

  // Obstacle breaks; recording stand-ins until the sound set carries their clips.
  void PlayChairBreak();
  void PlayIceBreak();
  void PlayGlassBreak();
  void PlayTreeBreak();

  // Filled at creation from this object's sources, in `Sound` order.
  std::array<engine::Ref<engine::AudioSource>, kSoundCount> sources;
  // Played directly by the bag and the finisher slider.
  engine::Ref<engine::AudioSource> blockClipSource;
  engine::Ref<engine::AudioSource> clashClipSource;
  engine::Ref<engine::AudioSource> clickClipSource;

  std::vector<std::string> calls;

 private:
  void Play(Sound sound, const char* op);
  engine::Routine SwingArmLate();
};
