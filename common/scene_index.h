#pragma once
// Build indexes of the game's scenes.
namespace SceneIndex {
inline constexpr int kStartUp = 0;
inline constexpr int kMenu = 1;
inline constexpr int kFight = 2;
inline constexpr int kLoading = 3;
inline constexpr int kBoardExam = 4;
}  // namespace SceneIndex
