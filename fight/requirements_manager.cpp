/*
 * Loads the two challenge counters into memory in Awake, creating an absent entry as 0; nothing
 * here writes a later count back.
 */
#include "fight/requirements_manager.h"

#include <limits>
#include <string_view>

#include "common/save_keys.h"
#include "engine/store/prefs.h"

namespace {
constexpr int kCounterStart = 0;

int ReadCreating(engine::Prefs& prefs, std::string_view key) {
  if (!prefs.HasKey(key)) prefs.SetInt(key, kCounterStart);
  return prefs.GetInt(key, kCounterStart);
}
}  // namespace

void RequirementsManager::Awake() {
  kicksPracticed = ReadCreating(prefs(), SaveKeys::kKicksPracticed);
  wallsBroken = ReadCreating(prefs(), SaveKeys::kWallsBroken);
}

void RequirementsManager::AddKick() {
  // Stops at the largest int, since overflowing a signed int is undefined.
  if (kicksPracticed < std::numeric_limits<int>::max()) ++kicksPracticed;
}

void RequirementsManager::UpdateValues() {}
