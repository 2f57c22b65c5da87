#pragma once
// Names of the menu scene's objects that its components find each other by.
#include <string_view>

namespace MenuSceneName {
inline constexpr std::string_view kFrontPageCanvas = "FrontPageCanvas";
inline constexpr std::string_view kStatsManager = "StatsManager";
inline constexpr std::string_view kSoundManager = "SoundManager";
}  // namespace MenuSceneName
