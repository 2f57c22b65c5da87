#pragma once
// The menu's sound player, on "SoundManager": one source per sound, all at one volume. Unlike
// the fight's player it asks its switch at every play, so the options screen's switch acts at
// once.
#include <array>
#include <string>
#include <vector>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

class MenuSoundManager : public engine::Component {
 public:
  using Source = engine::Ref<engine::AudioSource>;
  static constexpr int kSoundCount = 11;
  static constexpr float kVolume = 0.8f;

  void Awake() override;

  void PlayDoorSound();
  void PlayClickSound();
  void PlayStartSound();
  void PlayFillExpSound();
  void PlayEquipItemSound();
  void PlayResetSkillsSound();
  void PlayInsertCoin();
  void PlayKickMachine();
  void PlayErrorMachine();
  void PlayBoughtItem();
  void PlayCashRegister();
  void ToggleSoundFX(int soundOnOff);

  // Clip names (scene data); an empty one gives a silent source.
  std::string doorClip, clickClip, startClip, expFillClip, equipItemClip, resetSkillsClip, insertCoinClip,
      kickMachineClip, errorMachineClip, boughtClip, cashRegisterClip;
  Source doorClipSource, clickClipSource, startClipSource, expFillClipSource, equipItemClipSource,
      resetSkillsClipSource, insertCoinClipSource, kickMachineClipSource, errorMachineSource, boughtClipSource,
      cashRegisterClipSource;

  int soundOn = 1;

  // Every clip field in the order the sources are made, for the scene builder.
  void SetClips(const std::array<std::string_view, kSoundCount>& names);

  // Test seam: what the game asked to hear, while a test records calls.
  std::vector<std::string> calls;

 private:
  struct Cue {
    std::string MenuSoundManager::*clip;
    Source MenuSoundManager::*source;
  };
  static const std::array<Cue, kSoundCount> kCues;
  void Play(const Source& source) const;
};
