#pragma once
// Parameter and state names of the specials and meter moves on the fighter's three controllers,
// and of the EX bars' and the assist's controllers. The controllers' JSON uses the same texts.
#include <string_view>

namespace SpecialAnim {
// Triggers.
inline constexpr std::string_view kInstantDP = "instantDP";
inline constexpr std::string_view kVashkoP = "VashkoP";
inline constexpr std::string_view kSuccesfulGrab = "succesfulGrab";
inline constexpr std::string_view kWindmillSu = "windmillsu";
inline constexpr std::string_view kTwistDodge = "twistDodge";
inline constexpr std::string_view kTwistSweep = "twistSweep";
inline constexpr std::string_view kRisingP = "RisingP";
inline constexpr std::string_view kStunAtk = "StunAtk";
inline constexpr std::string_view kCatch = "Catch";
inline constexpr std::string_view kBullehPa = "bullehPa";
inline constexpr std::string_view kRC = "RC";
inline constexpr std::string_view kSuper = "Super";
inline constexpr std::string_view kDemon = "Demon";
// Bools.
inline constexpr std::string_view kLPT = "LP_T";
inline constexpr std::string_view kGrab620Bl = "grab620Bl";
inline constexpr std::string_view kLanding = "Landing";
inline constexpr std::string_view kWindmill = "Windmill";
inline constexpr std::string_view kTwistDodgeKick = "twistDodgeKick";
inline constexpr std::string_view kBullehPaRB2 = "bullehPaRB2";
// The body's throw state, which the catch's throw waits for.
inline constexpr std::string_view kPBallThrow = "P_ballThrow";
// EX bar controllers.
inline constexpr std::string_view kFullEx = "fullEx";
inline constexpr std::string_view kExFull = "exFull";
}  // namespace SpecialAnim
