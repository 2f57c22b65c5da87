#pragma once
// The stage's landing, wall-break and prop vocabulary, shared by the bag, the fighter, the floor
// effects and the props.
#include <string_view>

namespace StagePropTag {
// Boxes keyed on at the landings; the floor effects answer them with smoke and a shake.
inline constexpr std::string_view kBottomBag = "bottomBag";
inline constexpr std::string_view kBottomPlayer = "bottomPlayer";
inline constexpr std::string_view kWallBreak = "wallBreak";
}  // namespace StagePropTag

namespace StagePropName {
// Parent of the broken walls.
inline constexpr std::string_view kWall = "Wall";
inline constexpr std::string_view kBottomBag = "bottomBag";
inline constexpr std::string_view kBottomPlayer = "bottomPlayer";
inline constexpr std::string_view kBagFloorPosition = "bagFloorPosition";
inline constexpr std::string_view kFloorFX = "FloorFX";
// The wooden dummy's turn.
inline constexpr std::string_view kLRotate = "LRotate";
}  // namespace StagePropName
