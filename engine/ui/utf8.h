#pragma once
// Counting and cutting UTF-8 text by characters, so a limit never splits a character in two.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline std::size_t Length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// The first `characters` characters of `text`.
inline std::string Truncate(std::string_view text, std::size_t characters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    if (seen == characters) return std::string(text.substr(0, i));
    ++seen;
  }
  return std::string(text);
}

}  // namespace engine::utf8
