#pragma once
// Names of the scene objects that components of other subsystems find at creation.
#include <string_view>

namespace SceneName {
inline constexpr std::string_view kFXManager = "FXManager";
inline constexpr std::string_view kAudioManager = "AudioManager";
inline constexpr std::string_view kBarrelManager = "BarrelManager";
inline constexpr std::string_view kUIManager = "UIManager_";
inline constexpr std::string_view kShadowManager = "ShadowManager";
inline constexpr std::string_view kRhythmBarPrime = "RhythmBarPrime";
inline constexpr std::string_view kExamRequirements = "ExamRequirements";
inline constexpr std::string_view kScore = "Score";
inline constexpr std::string_view kPlayerPrime = "Player_prime";
inline constexpr std::string_view kPlayerSprite = "Player_";  // the body's sprite object
inline constexpr std::string_view kTouchExamples = "touchExamples";
inline constexpr std::string_view kStages = "Stages";  // parent of the stage backgrounds
inline constexpr std::string_view kPlayerStats = "PlayerStats";
inline constexpr std::string_view kDropManager = "DropManager";
// The camera rig and the services on it.
inline constexpr std::string_view kCameraDolly = "CameraDolly";
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kWallBoundary = "WallBoundary";
inline constexpr std::string_view kCameraShake = "CameraShake";
inline constexpr std::string_view kServices = "Services";  // carries MoveObject
// The stage markers the rig glides between; the fighter's dash advances the same two objects.
inline constexpr std::string_view kStartMarker = "startMarker";
inline constexpr std::string_view kEndMarker = "endMarker";
}  // namespace SceneName

// Tags of the camera rig's own children.
namespace ServiceTag {
inline constexpr std::string_view kWallBoundary = "wallBoundary";
}  // namespace ServiceTag
