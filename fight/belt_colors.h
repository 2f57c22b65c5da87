#pragma once
// The belt colours, white to black: entry b-1 is belt b's. The HUD's experience bar, the
// end-screen bar's scene colours and the exam celebration's belt all take them from here.
#include <array>

#include "engine/core/math.h"

namespace BeltColors {
inline constexpr std::array<engine::Color, 10> kByBelt = {
    engine::Color::FromBytes(255, 255, 255), engine::Color::FromBytes(166, 166, 166),
    engine::Color::FromBytes(255, 200, 0),   engine::Color::FromBytes(255, 117, 0),
    engine::Color::FromBytes(64, 180, 0),    engine::Color::FromBytes(0, 100, 220),
    engine::Color::FromBytes(100, 0, 220),   engine::Color::FromBytes(90, 40, 40),
    engine::Color::FromBytes(255, 0, 40),    engine::Color::FromBytes(0, 0, 0),
};
}  // namespace BeltColors
