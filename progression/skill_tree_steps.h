#pragma once
// The 23 purchasable steps of the skill tree, by step id (1..23): the icon that shows a step, the
// points that must already be spent, the one earlier step some need, and the key and value a
// purchase stores.
#include <array>
#include <string_view>

#include "common/save_keys.h"

struct SkillStep {
  int icon;
  int spentAtLeast;
  int requiresStep;  // 0: none
  std::string_view key;
  int value;
  int counter;  // index of the icon's count text, -1 for single-level steps
  int level;    // 1-based level on a multi-level icon
  int levels;   // levels on the icon (1 for single-level steps)
};

namespace SkillSteps {
inline constexpr int kCount = 23;
inline constexpr int kIcons = 17;
inline constexpr int kArrows = 5;
inline constexpr int kCounters = 4;
inline constexpr int kWallJump = 1;
inline constexpr int kAssist1 = 3;
inline constexpr int kFireball = 21;
// Count texts: assist, flask, shell, less red text, on these icons.
inline constexpr std::array<int, kCounters> kCounterIcons = {2, 4, 6, 11};
inline constexpr std::array<int, kCounters> kCounterLevels = {2, 2, 3, 3};
// Icons opened by each layer 2..6 (first icon, one past the last) and the points spent that open it.
struct Layer {
  int firstIcon, endIcon, spentMoreThan;
};
inline constexpr std::array<Layer, 5> kLayers = {{{1, 4, 0}, {4, 9, 3}, {9, 13, 8}, {13, 16, 14}, {16, 17, 20}}};

using namespace SaveKeys;
inline constexpr std::array<SkillStep, kCount> kTable = {{
    {0, 0, 0, kWallJumpUnlocked, 1, -1, 1, 1},
    {1, 1, 0, kRisingPUnlocked, 1, -1, 1, 1},
    {2, 1, 0, kAssistLevel, 1, 0, 1, 2},
    {2, 1, 0, kAssistLevel, 2, 0, 2, 2},
    {3, 1, 1, kAirParryUnlocked, 1, -1, 1, 1},
    {4, 4, 0, kFlaskLevel, 1, 1, 1, 2},
    {4, 4, 0, kFlaskLevel, 2, 1, 2, 2},
    {5, 4, 0, kSpikeDownUnlocked, 1, -1, 1, 1},
    {6, 4, 0, kShieldLevel, 1, 2, 1, 3},
    {6, 4, 0, kShieldLevel, 2, 2, 2, 3},
    {6, 4, 0, kShieldLevel, 3, 2, 3, 3},
    {7, 4, 1, kAirGrabUnlocked, 1, -1, 1, 1},
    {8, 4, 0, kParryForMeterUnlocked, 1, -1, 1, 1},
    {9, 9, 0, kTwistSweepUnlocked, 1, -1, 1, 1},
    {10, 9, 0, kStompUnlocked, 1, -1, 1, 1},
    {11, 9, 0, kRedTextAmount, 7, 3, 1, 3},
    {11, 9, 0, kRedTextAmount, 6, 3, 2, 3},
    {11, 9, 0, kRedTextAmount, 5, 3, 3, 3},
    {12, 9, 0, kSecondPowerup, 1, -1, 1, 1},
    {13, 15, 0, kCounterUnlocked, 1, -1, 1, 1},
    {14, 15, 0, kFireballUnlocked, 1, -1, 1, 1},
    {15, 15, 0, kWindmillUnlocked, 1, -1, 1, 1},
    {16, 21, 21, kDemonUnlocked, 1, -1, 1, 1},
}};

// The step of id `id`, or null outside 1..23.
inline const SkillStep* Find(int id) {
  return id >= 1 && id <= kCount ? &kTable[static_cast<std::size_t>(id - 1)] : nullptr;
}
}  // namespace SkillSteps
