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
// The fighter's parts and the HUD pieces and helpers it finds at creation.
inline constexpr std::string_view kPlayerHead = "PlayerHead";
inline constexpr std::string_view kPlayerBelt = "PlayerBelt";
inline constexpr std::string_view kPowerUp1Btn = "PowerUp1Btn";  // assist
inline constexpr std::string_view kPowerUp2Btn = "PowerUp2Btn";  // shield
inline constexpr std::string_view kPowerUp3Btn = "PowerUp3Btn";  // nunchaku
inline constexpr std::string_view kPowerUp4Btn = "PowerUp4Btn";  // stun
inline constexpr std::string_view kPowerUp5Btn = "PowerUp5Btn";  // damage buff
inline constexpr std::string_view kChargeBallHolder = "ChargeBallHolder";
inline constexpr std::string_view kChargeBall = "ChargeBall";
inline constexpr std::string_view kChargeBall2 = "ChargeBall2";
inline constexpr std::string_view kChargeBall3 = "ChargeBall3";
inline constexpr std::string_view kAssist = "Assist";
inline constexpr std::string_view kShell = "Shell";
inline constexpr std::string_view kExBar1Img = "ExBar1Img";
inline constexpr std::string_view kExBar2Img = "ExBar2Img";
inline constexpr std::string_view kExBar3Img = "ExBar3Img";
inline constexpr std::string_view kNunchakuOverlay = "NunchakuOverlay";
inline constexpr std::string_view kShieldOverlay = "ShieldOverlay";
inline constexpr std::string_view kDamageGlow = "damageGlow";
inline constexpr std::string_view kHealGlow = "healGlow";
inline constexpr std::string_view kWaterGlow = "waterGlow";
inline constexpr std::string_view kHealthManager = "HealthManager";
inline constexpr std::string_view kActiveBusass = "ActiveBusass";
inline constexpr std::string_view kSmokePosition = "smokePosition";
inline constexpr std::string_view kIntroSkipZone = "IntroSkipZone";
inline constexpr std::string_view kTouchExamples2 = "TouchExamples2";
inline constexpr std::string_view kPlayerSprite = "Player_";  // the body's sprite object
inline constexpr std::string_view kTouchExamples = "touchExamples";
inline constexpr std::string_view kTouchExams = "TouchExams";
inline constexpr std::string_view kStages = "Stages";  // parent of the stage backgrounds
inline constexpr std::string_view kPlayerStats = "PlayerStats";
inline constexpr std::string_view kDropManager = "DropManager";
// The camera rig and the services on it.
inline constexpr std::string_view kCameraDolly = "CameraDolly";
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kWallBoundary = "WallBoundary";
inline constexpr std::string_view kCameraShake = "CameraShake";
inline constexpr std::string_view kServices = "Services";  // carries MoveObject
// The stage markers the rig glides between; the fighter's dash advances the same two objects,
// and the bag reads them as its "pos1" and "pos2".
inline constexpr std::string_view kStartMarker = "pos1";
inline constexpr std::string_view kEndMarker = "pos2";
// The soundtrack player, in the menu and the fight.
inline constexpr std::string_view kMusic = "Music";
// The hearts HUD and the fighter's grab check.
inline constexpr std::string_view kFighterCanvas = "FighterCanvas";
inline constexpr std::string_view kUIhealthStringImg = "UIhealthStringImg";
inline constexpr std::string_view kGrabCheck = "GrabCheck";
inline constexpr std::string_view kActionIcon = "ActionIcon";
inline constexpr std::string_view kFinisherSlider = "Slider";  // child 0 of "ActiveBusass"
}  // namespace SceneName

// Tags of the camera rig's own children.
namespace ServiceTag {
inline constexpr std::string_view kWallBoundary = "wallBoundary";
}  // namespace ServiceTag
