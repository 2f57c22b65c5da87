#pragma once
// The customise menu's ownership keys hold one decimal digit per item, the first item in the most
// significant digit: 1 equipped (a power-up in slot 1), 9 in slot 2, 2 owned, 3 not owned. The
// menu and the challenges read them; both must refuse the same malformed values.
#include <optional>
#include <string_view>
#include <vector>

namespace OwnershipDigits {
inline constexpr int kEquipped = 1;
inline constexpr int kOwned = 2;
inline constexpr int kNotOwned = 3;
inline constexpr int kSecondSlot = 9;

// The digits of `value`, first item first, when it has exactly `count` digits each in `allowed`;
// nothing otherwise.
std::optional<std::vector<int>> Split(int value, int count, std::string_view allowed);
// The digits back as one number, first item most significant.
int Join(const std::vector<int>& digits);

inline constexpr std::string_view kCostumeDigits = "123";
inline constexpr std::string_view kPowerupDigits = "1239";
}  // namespace OwnershipDigits
