#pragma once
// The parameters and states of the fighter's stage moves, on its body, head and belt controllers
// alike. assets/anim/fighter_*.json (scripts/fighter_anim_stage.py) uses the same texts.
#include <string_view>

namespace FighterStageParam {
inline constexpr std::string_view kDash = "dash";            // trigger
inline constexpr std::string_view kRollBack = "rollBack";    // bool
inline constexpr std::string_view kRollIn = "RollIn";        // trigger, also written as a bool
inline constexpr std::string_view kNunchakuTr = "NunchakuTr";  // trigger
inline constexpr std::string_view kComplete = "Complete";    // bool, the victory pose
}  // namespace FighterStageParam

namespace FighterStageState {
inline constexpr std::string_view kDash = "P_dash";
inline constexpr std::string_view kRollBack = "P_rollBack";
inline constexpr std::string_view kRollIn = "P_rollIn";
inline constexpr std::string_view kComplete = "P_complete";
}  // namespace FighterStageState
