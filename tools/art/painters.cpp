/*
 * Reads words and frame numbers out of sprite names and works out points on circles and stars.
 */
#include "tools/art/painters.h"

#include <cctype>
#include <cmath>

namespace art {

bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// A single non-digit after the last underscore gives 0, so "clash_12" is 12 but "clash_2b" is 0.
int FrameOf(const std::string& name) {
  const auto under = name.find_last_of('_');
  if (under == std::string::npos) return 0;
  int n = 0;
  for (std::size_t i = under + 1; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

int TrailingNumber(const std::string& name) {
  std::size_t i = name.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
  return i == name.size() ? 0 : std::stoi(name.substr(i));
}

P Polar(P c, float degrees, float r) {
  const float a = degrees * kPi / 180;
  return {c.x + std::cos(a) * r, c.y + std::sin(a) * r};
}

std::vector<P> Star(P c, int points, float outer, float inner, float turn) {
  std::vector<P> out;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate at equal angles: 5 points make 10 corners 36 degrees apart, the
    // first a tip at `turn`.
    out.push_back(Polar(c, turn + 180.0f * static_cast<float>(i) / static_cast<float>(points), i % 2 ? inner : outer));
  }
  return out;
}

}  // namespace art
