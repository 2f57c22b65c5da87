#pragma once
// The one weighted draw behind every loot table (fight drops, vending chests, the daily shop
// item): r in [0, total), then the first entry whose running weight sum exceeds r. Each table keeps
// its own record type with `ItemSlug` and `ItemWeight`, so this takes any of them.
#include <string>
#include <string_view>

#include "engine/platform/random.h"

namespace weighted_draw {
// What a draw gives when the walk passes every entry (a total larger than the weights).
inline constexpr std::string_view kNothing = "nothing";
}  // namespace weighted_draw

template <class Table>
std::string WeightedDraw(engine::Random& random, const Table& table, int totalWeight) {
  const int r = random.Range(0, totalWeight);
  int runningSum = 0;
  for (const auto& entry : table) {
    runningSum += entry.ItemWeight;
    if (r < runningSum) return entry.ItemSlug;
  }
  return std::string(weighted_draw::kNothing);
}
