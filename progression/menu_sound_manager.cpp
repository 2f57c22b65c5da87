/*
 * Gives the menu one audio source per sound and plays them on request. The table kCues ties each
 * clip name field to its source field: SetClips fills the names through it, then Awake creates the
 * sources through it, so the names must be set before Awake runs. The public Play methods note the
 * call and pass their source to the private Play, which decides whether it sounds.
 */
#include "progression/menu_sound_manager.h"

#include "common/call_record.h"
#include "common/save_keys.h"
#include "engine/audio/audio_source.h"
#include "presentation/sound_switch.h"

namespace {
using MSM = MenuSoundManager;
}

// The row order is the order SetClips expects: names[0] is the door and names[10] the cash
// register. A new sound needs a row here and a higher kSoundCount; a row left out would hold null
// member pointers, which the loops would then follow.
const std::array<MenuSoundManager::Cue, MenuSoundManager::kSoundCount> MenuSoundManager::kCues = {{
    {&MSM::doorClip, &MSM::doorClipSource},
    {&MSM::clickClip, &MSM::clickClipSource},
    {&MSM::startClip, &MSM::startClipSource},
    {&MSM::expFillClip, &MSM::expFillClipSource},
    {&MSM::equipItemClip, &MSM::equipItemClipSource},
    {&MSM::resetSkillsClip, &MSM::resetSkillsClipSource},
    {&MSM::insertCoinClip, &MSM::insertCoinClipSource},
    {&MSM::kickMachineClip, &MSM::kickMachineClipSource},
    {&MSM::errorMachineClip, &MSM::errorMachineSource},
    {&MSM::boughtClip, &MSM::boughtClipSource},
    {&MSM::cashRegisterClip, &MSM::cashRegisterClipSource},
}};

void MenuSoundManager::SetClips(const std::array<std::string_view, kSoundCount>& names) {
  for (std::size_t i = 0; i < kCues.size(); ++i) this->*kCues[i].clip = std::string(names[i]);
}

void MenuSoundManager::Awake() {
  soundOn = ReadSoundSwitch(prefs(), SaveKeys::kSoundOn, SaveDefaults::kSoundOn);
  for (const Cue& cue : kCues) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    // Keeps the new source from sounding before a Play method asks for it.
    source.playOnAwake = false;
    source.SetClip(this->*cue.clip);
    source.SetVolume(kVolume);
    this->*cue.source = &source;
  }
}

// Only the exact value 1 counts as on. A source not yet made by Awake or one with an empty clip
// stays silent.
void MenuSoundManager::Play(const Source& source) const {
  if (soundOn == 1 && source && !source->clip().empty()) source->Play();
}

void MenuSoundManager::PlayDoorSound() {
  // Noted before the switch is checked, so a muted sound is still recorded as asked for.
  RecordCall(calls, "MenuSoundManager", "PlayDoorSound");
  Play(doorClipSource);
}
void MenuSoundManager::PlayClickSound() {
  RecordCall(calls, "MenuSoundManager", "PlayClickSound");
  Play(clickClipSource);
}
void MenuSoundManager::PlayStartSound() {
  RecordCall(calls, "MenuSoundManager", "PlayStartSound");
  Play(startClipSource);
}
void MenuSoundManager::PlayFillExpSound() {
  RecordCall(calls, "MenuSoundManager", "PlayFillExpSound");
  Play(expFillClipSource);
}
void MenuSoundManager::PlayEquipItemSound() {
  RecordCall(calls, "MenuSoundManager", "PlayEquipItemSound");
  Play(equipItemClipSource);
}
void MenuSoundManager::PlayResetSkillsSound() {
  RecordCall(calls, "MenuSoundManager", "PlayResetSkillsSound");
  Play(resetSkillsClipSource);
}
void MenuSoundManager::PlayInsertCoin() {
  RecordCall(calls, "MenuSoundManager", "PlayInsertCoin");
  Play(insertCoinClipSource);
}
void MenuSoundManager::PlayKickMachine() {
  RecordCall(calls, "MenuSoundManager", "PlayKickMachine");
  Play(kickMachineClipSource);
}
void MenuSoundManager::PlayErrorMachine() {
  RecordCall(calls, "MenuSoundManager", "PlayErrorMachine");
  Play(errorMachineSource);
}
void MenuSoundManager::PlayBoughtItem() {
  RecordCall(calls, "MenuSoundManager", "PlayBoughtItem");
  Play(boughtClipSource);
}
void MenuSoundManager::PlayCashRegister() {
  RecordCall(calls, "MenuSoundManager", "PlayCashRegister");
  Play(cashRegisterClipSource);
}
// Changes the field only: nothing is stored, a sound already playing is not stopped, and the next
// Awake reads the saved switch again.
void MenuSoundManager::ToggleSoundFX(int soundOnOff) {
  RecordCall(calls, "MenuSoundManager", "ToggleSoundFX", soundOnOff);
  soundOn = soundOnOff;
}
