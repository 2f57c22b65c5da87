#pragma once
// The "SoundOn" and "MusicOn" switches: an absent one is created on at its first read.
#include <string_view>

#include "engine/store/prefs.h"

inline int ReadSoundSwitch(engine::Prefs& prefs, std::string_view key, int defaultValue) {
  if (!prefs.HasKey(key)) prefs.SetInt(key, defaultValue);
  return prefs.GetInt(key, defaultValue);
}
