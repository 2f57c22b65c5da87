/*
 * Holds the compile-time strings that tie the board exam's code to its scene objects and animation
 * parameters, split into two namespaces so that an object name is not taken for a parameter.
 */
#pragma once
// Scene objects and animation parameters of the board-breaking exam.
#include <string_view>

namespace BoardExamName {
inline constexpr std::string_view kExamManager = "ExamManager";
inline constexpr std::string_view kStatePatternExams = "StatePatternExams";
inline constexpr std::string_view kClearGO = "ClearGO";
inline constexpr std::string_view kTheBoardUI = "TheBoardUI";
inline constexpr std::string_view kAllElemMask = "AllElemMask";
inline constexpr std::string_view kHourGlass = "HourGlass";
inline constexpr std::string_view kBeltToAchieve = "beltToAchieve";
}  // namespace BoardExamName

namespace BoardExamAnim {
// Capitalised, unlike the four parameters below; the case is part of the name.
inline constexpr std::string_view kReset = "Reset";
inline constexpr std::string_view kTickingClock = "tickingClock";
inline constexpr std::string_view kBreak = "break";
inline constexpr std::string_view kReload = "reload";
inline constexpr std::string_view kDone = "done";
}  // namespace BoardExamAnim
