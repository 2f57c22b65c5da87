#pragma once
// The mode of the next or running fight, as the menu stores it under "CurrentExam".
namespace CurrentExam {
inline constexpr int kEndless = 0;
inline constexpr int kFirstBelt = 1;  // white belt's exam
inline constexpr int kLastBelt = 10;  // black belt's exam
inline constexpr int kTutorial = 91;

constexpr bool IsBeltExam(int mode) { return mode >= kFirstBelt && mode <= kLastBelt; }
}  // namespace CurrentExam
