#pragma once
// Integer codes exchanged between subsystems.

// What a fighter move reports to the bag when it begins (code 9 is never sent).
namespace PlayerAtkType {
inline constexpr int kLightPunch = 1;   // also the jumping attacks and the nunchaku light punch
inline constexpr int kLightKick = 2;    // also the nunchaku light kick
inline constexpr int kMediumPunch = 3;  // also the nunchaku swipe up; the nunchaku attacks end with 3
inline constexpr int kMediumKick = 4;
inline constexpr int kHardPunch = 5;
inline constexpr int kHardKick = 6;
inline constexpr int kSpinKick = 7;  // high heavy release
inline constexpr int kSweep = 8;     // low heavy release, also the nunchaku swipe down
inline constexpr int kSecondLightPunch = 10;
inline constexpr int kSuperMove = 11;
inline constexpr int kSecondLightKick = 12;
}  // namespace PlayerAtkType

// What a fighter action reports to the tutorial (`UIManager.TutorialActionDone`).
namespace TutorialAction {
inline constexpr int kShortJump = 1;
inline constexpr int kKipUp = 2;
inline constexpr int kDuck = 3;
inline constexpr int kPunchPress = 4;
inline constexpr int kKickPress = 5;
inline constexpr int kHeavyHighCharged = 6;
inline constexpr int kHeavyLowCharged = 7;
inline constexpr int kTwistKickFollowUp = 8;
inline constexpr int kParry = 9;
inline constexpr int kYinYang = 10;  // also the director's own "be-water activated"
inline constexpr int kJump = 11;
inline constexpr int kPowerUpPanel = 12;
inline constexpr int kNunchakuStance = 13;
inline constexpr int kRhythmBreakFireball = 14;
inline constexpr int kSuperMove = 15;  // also breaks the bag out through the wall
inline constexpr int kTwistDodgeEnd = 111;
inline constexpr int kBagOfTricksStep = 121;  // sent by the director
inline constexpr int kSuperStep = 89;         // sent by the director
}  // namespace TutorialAction

// Power-ups in the slots "CurrentPU1" and "CurrentPU2".
namespace PowerupId {
inline constexpr int kEmpty = 0;
inline constexpr int kThirdEye = 1;
inline constexpr int kPowerup2 = 2;  // the longer nunchaku meter
inline constexpr int kHeartUp = 3;
inline constexpr int kPowerup4 = 4;
inline constexpr int kPowerup5 = 5;
inline constexpr int kPowerup6 = 6;
inline constexpr int kSecretStuff = 7;
inline constexpr int kCookieClicker = 8;
inline constexpr int kFastLearner = 9;
// The same slots by what they do.
inline constexpr int kStrongerNunchaku = kPowerup2;
inline constexpr int kBeWater = kPowerup4;
inline constexpr int kLuckyCat = kPowerup5;
inline constexpr int kHeavyArmor = kPowerup6;
inline constexpr int kFirst = kThirdEye;
inline constexpr int kLast = kFastLearner;
}  // namespace PowerupId

namespace BagTypeCode {
inline constexpr int kDefault = 0;
inline constexpr int kRage = 1;
inline constexpr int kRock = 2;
inline constexpr int kStone = 3;
}  // namespace BagTypeCode

namespace BagRhythmStatus {
inline constexpr int kClear = 0;
inline constexpr int kDanger = 1;
inline constexpr int kBroken = 2;
inline constexpr int kStunned = 3;  // handled by the bag, sent by nobody
inline constexpr int kStunnedHeld = 4;
}  // namespace BagRhythmStatus

// Lane of a HUD obstacle warning.
namespace LaneSide {
inline constexpr int kHigh = 0;
inline constexpr int kMid = 1;
inline constexpr int kLow = 2;
}  // namespace LaneSide

// The end screen's ad offer (`buttonCorrespondingReward`).
namespace AdReward {
inline constexpr int kRevive = 0;
inline constexpr int kDoubleExperience = 1;
inline constexpr int kDoubleGold = 2;
}  // namespace AdReward

// Sparks' anchor codes of `FXManager`.
namespace HitPoint {
inline constexpr int kHigh = 1;
inline constexpr int kLow = 2;
inline constexpr int kMid = 3;
inline constexpr int kLeftParry = 4;
}  // namespace HitPoint
