#pragma once
// Settings-store keys that cross between subsystems. The progression developer owns the full
// catalogue and completes this list; nobody spells a key twice.
#include <string_view>

namespace SaveKeys {
inline constexpr std::string_view kCurrentExam = "CurrentExam";
inline constexpr std::string_view kDoingExam = "DoingExam";
inline constexpr std::string_view kKicksPracticed = "KicksPracticed";
inline constexpr std::string_view kAssistAmount = "AssistAmount";
inline constexpr std::string_view kFlaskAmount = "FlaskAmount";
inline constexpr std::string_view kShieldAmount = "ShieldAmount";
inline constexpr std::string_view kExamTickets = "ExamTickets";
inline constexpr std::string_view kBlueCoins = "BlueCoins";
inline constexpr std::string_view kWallsBroken = "WallsBroken";
inline constexpr std::string_view kDemonLanded = "DemonLanded";
inline constexpr std::string_view kTutorialComplete = "TutorialComplete";
inline constexpr std::string_view kRedTextAmount = "RedTextAmount";
inline constexpr std::string_view kCurrentPU1 = "CurrentPU1";
inline constexpr std::string_view kCurrentPU2 = "CurrentPU2";
inline constexpr std::string_view kCurrentDamage = "CurrentDamage";
inline constexpr std::string_view kCurrentLuck = "CurrentLuck";
inline constexpr std::string_view kCurrentBelt = "CurrentBelt";
}  // namespace SaveKeys
