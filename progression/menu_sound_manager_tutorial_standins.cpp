// The home screen's sounds, noted until the menu's sound set brings their clips.
#include "progression/menu_sound_manager.h"

void MenuSoundManager::PlayDoorSound() { RecordCall(calls, "MenuSoundManager", "PlayDoorSound"); }
void MenuSoundManager::ToggleSoundFX(int on) { RecordCall(calls, "MenuSoundManager", "ToggleSoundFX", on); }
