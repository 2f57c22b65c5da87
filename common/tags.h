#pragma once
// Collider and object tags: the vocabulary between fighter, opponent, obstacles and targets.
#include <string_view>

// Tags of the fighter's attack hitboxes, read by the bag's boxes, obstacles and board targets.
namespace PlayerAttackTag {
inline constexpr std::string_view kLP = "LP";
inline constexpr std::string_view kLK = "LK";
inline constexpr std::string_view kHP = "HP";
inline constexpr std::string_view kHK = "HK";
inline constexpr std::string_view kAirPunch = "AirPunch";
inline constexpr std::string_view kSweep = "Sweep";
inline constexpr std::string_view kHeavyUP = "HeavyUP";
inline constexpr std::string_view kHeavyLow = "HeavyLow";
inline constexpr std::string_view kTwistHitBox = "TwistHitBox";
inline constexpr std::string_view kTwistHitBox2 = "TwistHitBox2";
inline constexpr std::string_view kHeavy = "Heavy";
inline constexpr std::string_view kHeavy2 = "Heavy2";
inline constexpr std::string_view kGuardBreakHitBox = "GuardBreakHitBox";
inline constexpr std::string_view k1InchPunch = "1InchPunch";
inline constexpr std::string_view kOTG = "OTG";
inline constexpr std::string_view kGrab620 = "grab620";
}  // namespace PlayerAttackTag

// Tags of the fighter's receiving boxes, read by the bag's strikes and the obstacles.
namespace PlayerBoxTag {
inline constexpr std::string_view kPlayerHurtBoxL = "playerHurtBoxL";
inline constexpr std::string_view kPlayerHurtBoxR = "playerHurtBoxR";
inline constexpr std::string_view kLeftParryBox = "leftParryBox";
inline constexpr std::string_view kRightParryBox = "rightParryBox";
inline constexpr std::string_view kAirParryBox = "airParryBox";
inline constexpr std::string_view kParryLowColl = "parryLowColl";
inline constexpr std::string_view kBlockBox = "BlockBox";
}  // namespace PlayerBoxTag

// Tags of the boxes that reach the fighter's grab and obstacle checks, and of the quick-action icon.
namespace DamageTag {
inline constexpr std::string_view kGrabHitBox = "grabHitBox";    // the bag's grab
inline constexpr std::string_view kRocketItem = "RocketItem";    // obstacle side 1: a hard hit
inline constexpr std::string_view kRocketItem2 = "RocketItem2";  // obstacle side 2: the hard hurt itself
inline constexpr std::string_view kActionImage = "actionImage";
}  // namespace DamageTag

// Object tags the components find each other by.
namespace ObjectTag {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kBag = "Bag";
inline constexpr std::string_view kUIManager = "UIManager";
inline constexpr std::string_view kCameraDolly = "cameraDolly";
}  // namespace ObjectTag
