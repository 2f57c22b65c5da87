#pragma once
// Item kinds and the loot slugs that name them, and the two base loot tables the drop manager
// starts from.
#include <optional>
#include <span>
#include <string_view>

// What a `Drop` is (`Drop.itemType`); also the index of its picture in `Drop.allSprites`.
namespace ItemKind {
inline constexpr int kMoney1 = 0;
inline constexpr int kMoney2 = 1;
inline constexpr int kMoney3 = 2;
inline constexpr int kFood1 = 3;
inline constexpr int kFood2 = 4;
inline constexpr int kFood3 = 5;
inline constexpr int kNunchaku = 6;
inline constexpr int kAssist = 7;
inline constexpr int kShield = 8;
inline constexpr int kWater = 9;
inline constexpr int kDamageBuff = 10;
inline constexpr int kExp = 11;
inline constexpr int kBlueCoin = 12;
inline constexpr int kExamTicket = 13;
inline constexpr int kCount = 14;
}  // namespace ItemKind

namespace ItemSlugs {
// Not an item kind: the separate stick pickup.
inline constexpr std::string_view kStickPickup = "stickPickup";
// What a roll returns when the walk misses every entry.
inline constexpr std::string_view kNothing = "nothing";
inline constexpr std::string_view kAssist = "assist";
inline constexpr std::string_view kDamageBuff = "damageBuff";
inline constexpr std::string_view kShield = "shield";
inline constexpr std::string_view kExamTicket = "examTicket";
}  // namespace ItemSlugs

namespace LootTable {
struct BaseEntry {
  std::string_view slug;
  int regularWeight;
  int luckyWeight;
};

std::span<const BaseEntry> BaseEntries();
// The item kind a slug names; nothing for "stickPickup", "nothing" and unknown slugs.
std::optional<int> KindOfSlug(std::string_view slug);
}  // namespace LootTable
