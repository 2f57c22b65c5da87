#pragma once
// The stored player name as the HUD shows it. Only ASCII letters change case: any other byte
// (UTF-8 included) stays as it is, and std::toupper is never handed a negative char.
#include <string>
#include <string_view>

namespace PlayerName {
inline std::string UpperAscii(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}
}  // namespace PlayerName
