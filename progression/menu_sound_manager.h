#pragma once
// The menu's sound service on "SoundManager". Silent for now: the menu's sounds arrive with the
// sound service; the calls are noted so the menu's flows can be checked.
#include <string>
#include <vector>

#include "common/call_record.h"
#include "engine/core/component.h"

class MenuSoundManager : public engine::Component {
 public:
  void PlayFillExpSound() { RecordCall(calls, "MenuSoundManager", "PlayFillExpSound"); }
  // The home screen's doors.
  void PlayDoorSound();
  // The options page's sound switch (1 on, 0 off).
  void ToggleSoundFX(int on);

  std::vector<std::string> calls;
};
