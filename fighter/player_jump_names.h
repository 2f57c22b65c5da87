#pragma once
// Parameter names of the jumps, the aerials, the duck, the kip-up and the rhythm-break throw on
// the body, head and belt controllers; scripts/fighter_anim_jumps.py writes the same texts.
#include <string_view>

namespace JumpAnim {
// Bools.
inline constexpr std::string_view kJumpStartup = "JumpStartup";
inline constexpr std::string_view kMidJump = "MidJump";
inline constexpr std::string_view kLanding = "Landing";
inline constexpr std::string_view kJP = "JP";
inline constexpr std::string_view kJK = "JK";
inline constexpr std::string_view kDuck = "Duck";
inline constexpr std::string_view kBullehPaRB2 = "bullehPaRB2";
// Triggers.
inline constexpr std::string_view kJump = "Jump";
inline constexpr std::string_view kShortJump = "ShortJump";
inline constexpr std::string_view kOTG = "OTG";
inline constexpr std::string_view kRoll = "Roll";
inline constexpr std::string_view kDuckTrig = "DuckTrig";
inline constexpr std::string_view kBullehPaRB = "bullehPaRB";
// On the assist's controller.
inline constexpr std::string_view kThrowFS = "throwFS";
}  // namespace JumpAnim
