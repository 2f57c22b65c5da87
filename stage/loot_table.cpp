/*
 * Holds the base drop weights and finds the item kind a loot slug names. The two tables are
 * independent: "stickPickup" has weights but no kind, while "shield" has a kind but no base
 * weights.
 */
#include "stage/loot_table.h"

#include <array>

namespace {
constexpr std::array<LootTable::BaseEntry, 11> kBase{{
    {ItemSlugs::kStickPickup, 25, 22},
    {"money1", 25, 21},
    {"money2", 10, 12},
    {"money3", 5, 8},
    {"food1", 20, 17},
    {"food2", 6, 7},
    {"food3", 2, 3},
    {"water", 20, 20},
    {"exp", 10, 14},
    {"nunchaku", 20, 18},
    {"blueCoin", 9, 12},
}};

// Index = item kind.
constexpr std::array<std::string_view, ItemKind::kCount> kSlugOfKind{
    "money1", "money2", "money3", "food1",      "food2", "food3",    "nunchaku",
    "assist", "shield", "water",  "damageBuff", "exp",   "blueCoin", "examTicket",
};
}  // namespace

namespace LootTable {
std::span<const BaseEntry> BaseEntries() { return kBase; }

// Kind 0 is a real item, "money1", so callers must test whether a value is present, not whether it
// is nonzero.
std::optional<int> KindOfSlug(std::string_view slug) {
  for (std::size_t kind = 0; kind < kSlugOfKind.size(); ++kind) {
    if (kSlugOfKind[kind] == slug) return static_cast<int>(kind);
  }
  return std::nullopt;
}
}  // namespace LootTable
