#pragma once
// The body parameters and states of the bag's mode hand-overs: the obstacle phase, the exam
// dash-out, rage, stone armour, the celebration and the get-up.
#include <string_view>

namespace BagModeParam {
inline constexpr std::string_view kRage = "rage";
inline constexpr std::string_view kAngryNow = "AngryNow";
inline constexpr std::string_view kRockUp = "rockUp";
inline constexpr std::string_view kCelebrationA = "celebrationA";
inline constexpr std::string_view kCelebrationB = "celebrationB";
inline constexpr std::string_view kFrontSwayBl = "frontSwayBl";
}  // namespace BagModeParam

namespace BagModeState {
inline constexpr std::string_view kRage = "BRage";
inline constexpr std::string_view kOut = "B_out";
inline constexpr std::string_view kDashOut = "B_dashOut";
inline constexpr std::string_view kRockUp = "B_rockUp";
inline constexpr std::string_view kCelebrationA = "B_celebrationA";
inline constexpr std::string_view kCelebrationB = "B_celebrationB";
}  // namespace BagModeState
