#pragma once
// The obstacle run's vocabulary: the templates the tap kinds read, the tags and the animation
// parameters of the obstacles' controllers.
#include <string_view>

namespace ObstacleTag {
inline constexpr std::string_view kObstacle = "obstacle";  // on every obstacle root; no handler tests it
inline constexpr std::string_view kFloorCheck = "FloorCheck";
}  // namespace ObstacleTag

namespace ObstacleAnim {
inline constexpr std::string_view kDestroy = "destroy";
inline constexpr std::string_view kFloorDestroy = "floorDestroy";
inline constexpr std::string_view kBreakHead = "breakHead";
inline constexpr std::string_view kDamaged = "damaged";
inline constexpr std::string_view kBreak = "break";
inline constexpr std::string_view kTouch = "Touch";
inline constexpr std::string_view kFallingSpeed = "fallingSpeed";
// Events the obstacles answer.
inline constexpr std::string_view kDestroyBarrelOnHead = "DestroyBarrelOnHead";
inline constexpr std::string_view kDestroyBarrel2 = "DestroyBarrel2";
inline constexpr std::string_view kParrydDodgeBall = "ParrydDodgeBall";
inline constexpr std::string_view kMoveBarrel1 = "MoveBarrel1";
}  // namespace ObstacleAnim

// Tap-target kinds the obstacles switch their target to.
namespace ObstacleTapKind {
inline constexpr int kParriedBall = 15;  // a tap gives the medium kick that sends it back
inline constexpr int kBehindBall = 17;
inline constexpr int kNoTap = 81;
}  // namespace ObstacleTapKind

namespace ObstacleTemplate {
inline constexpr std::string_view kBarrel = "Barrel";
inline constexpr std::string_view kChair = "MasterChair";
inline constexpr std::string_view kIceBlock = "IceBlock";
inline constexpr std::string_view kFightStick = "FightStick";
inline constexpr std::string_view kSlipper = "Slipper";
inline constexpr std::string_view kDodgeball = "Dodgeball";
inline constexpr std::string_view kDodgeball2 = "Dodgeball2";
inline constexpr std::string_view kDodgeballLow = "DodgeballLow";
inline constexpr std::string_view kParachute = "ParachuteEdamame";
inline constexpr std::string_view kIceDrop = "IceDrop";
inline constexpr std::string_view kVaseDrop = "VaseDrop";
inline constexpr std::string_view kFallingTree = "FallingTree";
inline constexpr std::string_view kFallingTrunk = "FallingTrunk";
inline constexpr std::string_view kCrate = "Crate";
inline constexpr std::string_view kCrateSprite = "CrateSprite";
inline constexpr std::string_view kCrateHitBox = "crateHitBox";
inline constexpr std::string_view kObstacleStart = "ObstacleStart";
inline constexpr std::string_view kObstacleHighStart = "ObstacleHighStart";
}  // namespace ObstacleTemplate
