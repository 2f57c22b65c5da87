/*
 * Turns a stored ownership number into its digits and back; a malformed number yields no list at
 * all, never a partial one.
 */
#include "progression/ownership_digits.h"

#include <string>

namespace OwnershipDigits {

std::optional<std::vector<int>> Split(int value, int count, std::string_view allowed) {
  if (value <= 0) return std::nullopt;
  const std::string text = std::to_string(value);
  // With a count of 3, 213 passes while 21 and 2133 are refused.
  if (static_cast<int>(text.size()) != count) return std::nullopt;
  std::vector<int> digits;
  digits.reserve(text.size());
  for (char c : text) {
    if (allowed.find(c) == std::string_view::npos) return std::nullopt;
    digits.push_back(c - '0');
  }
  return digits;
}

int Join(const std::vector<int>& digits) {
  int value = 0;
  // At most nine digits, so the number fits an int.
  for (int d : digits) value = value * 10 + d;
  return value;
}

}  // namespace OwnershipDigits
