#pragma once
// The colours of the state flag, one per step of the opponent's states.
#include "engine/core/math.h"

namespace StateColour {
inline constexpr engine::Color kDefence{0, 0, 1, 1};
inline constexpr engine::Color kAttack{1, 0, 0, 1};
inline constexpr engine::Color kHurt{1, 0, 1, 1};
inline constexpr engine::Color kClear{0, 0, 0, 0};
inline constexpr engine::Color kPunished{0.5f, 0.5f, 0.5f, 1};
inline constexpr engine::Color kYellow{1, 0.9215686f, 0.01568628f, 1};
inline constexpr engine::Color kBlack{0, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kCyan{0, 1, 1, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
}  // namespace StateColour
