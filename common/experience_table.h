#pragma once
// Experience needed per belt (`experienceToLevelAmounts`): the cap for belt b is entry b, 100 for
// White up to 1000 for Black and 1200 after the black-belt exam. Entry 0 is never used.
#include <array>

namespace Belt {
inline constexpr int kWhite = 1;
inline constexpr int kBlack = 10;
inline constexpr int kAfterBlack = 11;  // held once the black-belt exam is passed
}  // namespace Belt

inline constexpr std::array<int, 12> experienceToLevelAmounts = {0,   100, 200, 300, 400,  500,
                                                                  600, 700, 800, 900, 1000, 1200};

// "CurrentBelt" indexes the table and divides the bar's fill, so a stored 0 or anything past
// belt 11 is used as the nearest real belt; the stored value itself is left alone.
constexpr bool IsUsableBelt(int belt) { return belt >= Belt::kWhite && belt <= Belt::kAfterBlack; }
constexpr int BeltForUse(int belt) {
  return belt < Belt::kWhite ? Belt::kWhite : (belt > Belt::kAfterBlack ? Belt::kAfterBlack : belt);
}
constexpr int ExperienceCapOfBelt(int belt) {
  return experienceToLevelAmounts[static_cast<std::size_t>(BeltForUse(belt))];
}
