#pragma once
// The tap targets' vocabulary: the parents' names that give a target its kind, the bottom boxes
// that kick, and the stick pickup's parts.
#include <string_view>

namespace TapTargetName {
// Template copies carry this after the template's name.
inline constexpr std::string_view kCloneSuffix = "(Clone)";
inline constexpr std::string_view kTreeBottom = "treeTouchColBot";
inline constexpr std::string_view kTreeTop = "treeTouchColTop";
inline constexpr std::string_view kCrateBottom = "crateBotCollider";
inline constexpr std::string_view kCrateTop = "crateTopCollider";
inline constexpr std::string_view kStickPrime = "StickPrime";
inline constexpr std::string_view kStickTarget = "StickTarget";
inline constexpr std::string_view kStickPickup = "stickPickup";
inline constexpr std::string_view kDropItem = "dropItem";
}  // namespace TapTargetName
