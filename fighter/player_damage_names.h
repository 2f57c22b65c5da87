#pragma once
// Parameter and state names of the hurt, knock-out, revive, grab, parry and heavy graph on the
// body, head and belt controllers, and of the charge balls' flash controller. The controllers'
// JSON in assets/anim/ uses the same texts (scripts/fighter_anim_damage.py writes them).
#include <string_view>

namespace DamageAnim {
// Triggers on all three controllers.
inline constexpr std::string_view kHurtHard = "HurtHard";
inline constexpr std::string_view kHurtTrig = "HurtTrig";
inline constexpr std::string_view kGrabbed = "grabbed";
inline constexpr std::string_view kParryR = "ParryR";
inline constexpr std::string_view kParryL = "ParryL";
inline constexpr std::string_view kParryLow = "ParryLow";
inline constexpr std::string_view kAirParry = "airParry";
inline constexpr std::string_view kBadParry = "badParry";
// Bools on all three controllers.
inline constexpr std::string_view kKO = "KO";
inline constexpr std::string_view kRevive = "revive";
inline constexpr std::string_view k4P = "4P";
inline constexpr std::string_view kSweep = "Sweep";
inline constexpr std::string_view kShielded = "Shielded";
inline constexpr std::string_view kNunchaku = "Nunchaku";
// Bools on the body's controller only.
inline constexpr std::string_view kDownStance = "DownStance";
inline constexpr std::string_view kSpinKick = "SpinKick";

// States of the base layer.
inline constexpr std::string_view kPHurtHard = "PHurtHard";
inline constexpr std::string_view kPHurtLight = "PHurtLight";
inline constexpr std::string_view kPGrabbed = "PGrabbed";
inline constexpr std::string_view kPBadParry = "PBadParry";
inline constexpr std::string_view kPKO = "PKO";
inline constexpr std::string_view kPRevive = "PRevive";
inline constexpr std::string_view kPParryR = "PParryR";
inline constexpr std::string_view kPParryL = "PParryL";
inline constexpr std::string_view kPParryLow = "PParryLow";
inline constexpr std::string_view kPAirParry = "PAirParry";
inline constexpr std::string_view kPSpinKick = "PSpinKick";
inline constexpr std::string_view kPSweep = "PSweep";
}  // namespace DamageAnim

// The charge balls' flash controller (anim/fighter_charge_ball.json).
namespace ChargeBallAnim {
inline constexpr std::string_view kPlay = "Play";
inline constexpr std::string_view kIncomplete = "Incomplete";
}  // namespace ChargeBallAnim
