#pragma once
// Parameter and state names of the fighter's body, head and belt controllers. The controllers'
// JSON in assets/anim/ uses the same texts.
#include <string_view>

namespace FighterAnim {
// Parameters.
inline constexpr std::string_view kIntro1 = "intro1";
inline constexpr std::string_view kIntro2 = "intro2";
inline constexpr std::string_view kIntro3 = "intro3";
inline constexpr std::string_view kIntroSkip = "introSkip";
inline constexpr std::string_view kJK = "JK";
inline constexpr std::string_view kCatchNThrow = "catchNThrow";
inline constexpr std::string_view kNunchakuBlock = "NunchakuBlock";
inline constexpr std::string_view kFollowup = "followup";  // on the assist's controller
inline constexpr std::string_view kAssistPlay = "play";      // on the assist's controller
inline constexpr std::string_view kAssistCall = "AssistCall";
inline constexpr std::string_view kSpecial = "Special";
inline constexpr std::string_view kShieldTr = "ShieldTr";
inline constexpr std::string_view kShieldUp = "ShieldUp";
inline constexpr std::string_view kShieldDown = "ShieldDown";
inline constexpr std::string_view kThrow = "Throw";
inline constexpr std::string_view kNunchakuTr = "NunchakuTr";
inline constexpr std::string_view kRC = "RC";
inline constexpr std::string_view kNunchakuAtk = "NunchakuAtk";
inline constexpr std::string_view kNunchakuAtk2 = "NunchakuAtk2";
inline constexpr std::string_view kNunchakuSwUp = "NunchakuSwUp";
inline constexpr std::string_view kNunchakuSwDown = "NunchakuSwDown";
inline constexpr std::string_view kNunchakuThrow = "NunchakuThrow";
inline constexpr std::string_view kNunchakuCatch = "NunchakuCatch";
inline constexpr std::string_view kStickPickup = "StickPickup";

// States (layer 0 of the body).
inline constexpr std::string_view kPidle = "Pidle";
inline constexpr std::string_view kPShielded = "PShielded";
inline constexpr std::string_view kPshieldUp = "PshieldUp";
}  // namespace FighterAnim
