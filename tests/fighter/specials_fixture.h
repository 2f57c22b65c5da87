#pragma once
// The endless fight scene with every skill key stored as 1, the bag parked unless asked otherwise.
#include <string>
#include <utility>
#include <vector>

#include "common/save_keys.h"
#include "tests/fighter/damage_fixture.h"

inline DamageOptions AllSkills(bool parkedBag = true, std::vector<std::pair<std::string, int>> extra = {}) {
  DamageOptions options;
  for (std::string_view key : SaveKeys::kSkillUnlockKeys) options.prefs.emplace_back(std::string(key), 1);
  for (auto& entry : extra) options.prefs.push_back(std::move(entry));
  options.parkedBag = parkedBag;
  return options;
}
