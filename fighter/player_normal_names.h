#pragma once
// Parameter and state names of the ground normals on the body, head and belt controllers; the
// controllers' JSON in assets/anim/ uses the same texts.
#include <string_view>

namespace NormalAnim {
// Bools on all three controllers.
inline constexpr std::string_view kLP = "LP";
inline constexpr std::string_view k2LP = "2LP";
inline constexpr std::string_view kLK = "LK";
inline constexpr std::string_view k2LK = "2LK";
inline constexpr std::string_view kMP = "MP";
inline constexpr std::string_view kMK = "MK";
inline constexpr std::string_view kHP = "HP";
inline constexpr std::string_view kHK = "HK";
inline constexpr std::string_view kTwistKickCombo = "TwistKickCombo";
// Bools on the body's controller only.
inline constexpr std::string_view kSecondKick = "secondKick";
inline constexpr std::string_view kSecondPunch = "secondPunch";

// States of the base layer.
inline constexpr std::string_view kStateLP = "P_LP";
inline constexpr std::string_view kState2LP = "P_2LP";
inline constexpr std::string_view kStateLK = "P_LK";
inline constexpr std::string_view kState2LK = "P_2LK";
inline constexpr std::string_view kStateMP = "P_MP";
inline constexpr std::string_view kStateMK = "P_MK";
inline constexpr std::string_view kStateHP = "P_HP";
inline constexpr std::string_view kStateHK = "P_HK";
}  // namespace NormalAnim
