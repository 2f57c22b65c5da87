#pragma once
// Names of the menu scene's objects that its components find each other by.
#include <string_view>

namespace MenuSceneName {
inline constexpr std::string_view kFrontPageCanvas = "FrontPageCanvas";
inline constexpr std::string_view kStatsManager = "StatsManager";
inline constexpr std::string_view kSoundManager = "SoundManager";
// The home screen's pages and the objects it finds at creation.
inline constexpr std::string_view kHomeManager = "HomeManager";
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kEarnedCanvas = "EarnedCanvas";
inline constexpr std::string_view kDoors = "doors";
inline constexpr std::string_view kStartPage1 = "Startpage1";
inline constexpr std::string_view kStartPage2 = "Startpage2";
inline constexpr std::string_view kBeltPanel = "BeltPanel";
inline constexpr std::string_view kExperienceAmountText = "experienceAmountText";
inline constexpr std::string_view kEmptyGOCustomize = "EmptyGOCustomize";
inline constexpr std::string_view kMoneyText = "MoneyText";
inline constexpr std::string_view kExamTicketAmntTxt = "ExamTicketAmntTxt";
inline constexpr std::string_view kMovesButton = "MovesButton";
inline constexpr std::string_view kAchievementListTag = "AchievementList";
}  // namespace MenuSceneName
