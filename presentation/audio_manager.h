#pragma once
// The fight's sound player, on the scene object "AudioManager": one source per sound, made at
// creation from the clip fields the scene sets. A sound played again cuts its previous play, the
// price of making every source once so that a play allocates nothing.
//
// "SoundOn" is read once, at creation: a fight started muted stays muted to its end.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Component {
 public:
  using Source = engine::Ref<engine::AudioSource>;
  static constexpr int kSoundCount = 26;
  static constexpr float kSwingArmDelay = 0.1f;  // s of game time: lands the whoosh with the swing
  static constexpr float kSwooshDelay = 0.3f;    // s of game time

  void Awake() override;

  void PlayBlockSound();
  void PlayJabSound();
  void PlayHitSound1();
  void PlayHitSound2();
  void PlayHitSound3();
  void PlayStoneHurt();
  void PlayStoneBroken();
  void PlayParrySound();
  void PlayStunSound();
  void PlayClashClipSound();
  void PlayItemClickSound();
  void PlayPerfectTimingSound();
  void PlayGoodTimingSound();
  void PlayIncorrectTimingSound();
  void PlaySwooshSound();
  void SwooshSoundDel();
  void PlayFillExpSound();
  void PlayCompletedTaskSound();
  void PlayCompletedExamSound();
  void PlaySwingArmSound();
  void PlaySwingNunchakuSound();
  void PlayFireballSound();
  void PlayFloorSound();
  void PlayFloorPlayerSound();
  void PlayChairBreak();
  void PlayIceBreak();
  void PlayGlassBreak();
  void PlayTreeBreak();
  void PlayEatSound();
  void PlayMoneySound();

  // Clip names (scene data); an empty one gives a silent source.
  std::string blockClip, jabClip, hitClip, hitClip2, hitClip3, stoneHitClip, stoneBreakClip, parryClip,
      stunClip, clashClip, clickClip, swooshClip, expFillClip, completedTaskExamClip, completedExamClip,
      swingArmClip, nunchakuSwingClip, fireballClip, floorClip, floorPlayerClip, chairClip, iceBreakClip,
      glassBreakClip, treeBreakClip, eatClip, moneyClip;

  // Made at creation; the bag plays some of them directly.
  Source blockClipSource, jabClipSource, hitClipSource, hitClipSource2, hitClipSource3, stoneHitClipSource,
      stoneBreakClipSource, parryClipSource, stunClipSource, clashClipSource, clickClipSource, swooshClipSource,
      expFillClipSource, completedTaskExamClipSource, completedExamClipSource, swingArmClipSource,
      nunchakuSwingSource, fireballClipSource, floorClipSource, floorPlayerClipSource, chairClipSource,
      iceBreakClipSource, glassBreakClipSource, treeBreakClipSource, eatClipSource, moneyClipSource;

  int soundOn = 1;

  // One row per sound, in the order the sources are made.
  struct Cue {
    std::string AudioManager::*clip;
    Source AudioManager::*source;
    float volume;
  };
  static const std::array<Cue, kSoundCount> kCues;
  // Every clip field in that order, for the scene builder.
  void SetClips(const std::array<std::string_view, kSoundCount>& names);

  // Test seam: what the game asked to hear, while a test records calls.
  std::vector<std::string> calls;

 private:
  engine::AudioSource& AddAudio(const std::string& clip, bool loop, bool playAwake, float volume);
  static void Play(const Source& source);
  engine::Routine ArmSwingCor();
};
