#pragma once
// Raises a stored amount by `by`, read and written in the store, stopping at the int limits; the
// count a screen keeps is only a copy, so credits always start from the store.
#include <string_view>

#include "engine/store/prefs.h"
#include "progression/saturating_int.h"

inline int AddToStored(engine::Prefs& prefs, std::string_view key, int by) {
  const int raised = SaturatingAdd(prefs.GetInt(key, 0), by);
  prefs.SetInt(key, raised);
  return raised;
}
