#pragma once
// The stored player name as the HUD and the menus show it. Only ASCII letters change case: any
// other byte (UTF-8 included) stays as it is, and std::toupper is never handed a negative char.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ui/utf8.h"
#include "progression/name_set.h"

namespace PlayerName {
// The labels are sized for what the name entry makes; a longer stored name (an older build, an
// edited store) is shown cut, never split inside a character, and stays stored as it is.
inline constexpr std::size_t kShownCharacters = NameSet::kNameLength;

inline std::string UpperAscii(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

inline std::string Shown(std::string_view name) { return engine::utf8::Truncate(name, kShownCharacters); }
}  // namespace PlayerName
