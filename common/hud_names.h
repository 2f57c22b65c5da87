/*
 * Keeps the strings by which the code that builds the fight HUD and the code that looks its
 * objects up agree on a spelling. There is no logic or state: object names, tags and the
 * tutorial's texts sit in separate namespaces, so one identifier can mean a name in one and a tag
 * in another. The constants view string literals, so they stay valid for the whole run and can be
 * read during static initialization.
 */
#pragma once
// Names and tags of the fight HUD's scene objects: the scene builder makes them, the hub, the
// score and the experience bar find them.
#include <string_view>

namespace HudName {
inline constexpr std::string_view kStarsHolder = "StarsHolder";
inline constexpr std::string_view kWatchAdPanel = "WatchAdPanel";
inline constexpr std::string_view kScoreTextAnim = "ScoreTextAnim";
inline constexpr std::string_view kCollectedScrollsAnim = "CollectedScrollsAnim";
inline constexpr std::string_view kCurName = "curNameTMP";
// This text is a prefix of the next one, so a lookup has to compare whole strings: a prefix test
// for "moneyAmntTMP" would also accept "moneyAmntTMP2".
inline constexpr std::string_view kMoneyAmount = "moneyAmntTMP";
inline constexpr std::string_view kMoneyAmount2 = "moneyAmntTMP2";
inline constexpr std::string_view kExpAmount = "expAmntTMP";
inline constexpr std::string_view kMaxExpAmount = "maxExpAmntTMP";
inline constexpr std::string_view kTutorialText = "TutorialText";
inline constexpr std::string_view kTutorialText2 = "TutorialText2";
inline constexpr std::string_view kNewBestText = "NewBestText";
inline constexpr std::string_view kExperienceBar = "experienceUIAmnt2";
inline constexpr std::string_view kBeltToAchieve = "BeltToAchieve";
inline constexpr std::string_view kCelebrationOverlayBelts = "CelebrationOverlayBelts";
inline constexpr std::string_view kShuiMeterFrame = "ShuiMeter0";
inline constexpr std::string_view kShuiMeterFill = "ShuiMeter1";
inline constexpr std::string_view kPowerup = "Powerup";
// An object name, unlike PowerupId::kPowerup2, which is the integer 2. Importing both namespaces
// would make the bare identifier ambiguous, so keep the qualifier.
inline constexpr std::string_view kPowerup2 = "Powerup2";
inline constexpr std::string_view kGuardBreakButton = "GuardBreakButton";
inline constexpr std::string_view kDemonButton = "DemonButton";
inline constexpr std::string_view kRequirementsManager = "RequirementsManager";
inline constexpr std::string_view kTutorialManager = "TutorialManager";
// The end screen, the watch-ad panel and the pause screen.
inline constexpr std::string_view kCountdownTxt = "countdownTxt";
inline constexpr std::string_view kRewardText = "RewardText";
inline constexpr std::string_view kAdsManager = "AdsManager";
inline constexpr std::string_view kHighScoreTable = "HighScoreTable";
inline constexpr std::string_view kEndScreenButtons = "EndScreenButtons";
inline constexpr std::string_view kPauseCanvas = "PauseCanvas";
inline constexpr std::string_view kPauseButton = "PauseButton";
inline constexpr std::string_view kBellRing = "BellRing";
inline constexpr std::string_view kScoreWindow = "ScoreWindow";
}  // namespace HudName

namespace HudTag {
// Differs from HudName::kScoreWindow only in the case of its first letter. Comparison of string
// views is case-sensitive, so "scoreWindow" and "ScoreWindow" never match and neither constant can
// replace the other.
inline constexpr std::string_view kScoreWindow = "scoreWindow";
inline constexpr std::string_view kActionImage = "actionImage";
}  // namespace HudTag

// The tutorial's flap, anchors, hint templates and the animation parameters the director and the
// hint gloves set.
namespace TutorialName {
inline constexpr std::string_view kPrime = "TutorialPrime";
inline constexpr std::string_view kFlap = "TutorialFlap";
inline constexpr std::string_view kFlipShine = "FlipShine";
inline constexpr std::string_view kBagHitHigh = "bagHitHighGO";
inline constexpr std::string_view kBagHitLow = "bagHitLowGO";
inline constexpr std::string_view kParryPositionL = "parryPositionLGO";
inline constexpr std::string_view kGlove = "TutorialGlove";
inline constexpr std::string_view kArea = "TutorialArea";
inline constexpr std::string_view kSpriteFolder = "tutorial";
// The sprite's text, not the object name "TutorialGlove" held by kGlove; the area pair splits the
// same way, "areaHighlight" against "TutorialArea".
inline constexpr std::string_view kGloveSprite = "glove";
inline constexpr std::string_view kAreaSprite = "areaHighlight";
// The animation parameters start here. They have to match the controllers letter for letter, and
// the compiler can't notice a mismatch.
inline constexpr std::string_view kSlideOut = "slideOut";
inline constexpr std::string_view kSlideIn = "slideIn";
inline constexpr std::string_view kFlipOpen = "flipOpen";
inline constexpr std::string_view kTap = "tap";
inline constexpr std::string_view kHold = "hold";
inline constexpr std::string_view kDragUp = "dragUp";
inline constexpr std::string_view kDragDown = "dragDown";
inline constexpr std::string_view kDragLeft = "dragLeft";
inline constexpr std::string_view kDragRight = "dragRight";
}  // namespace TutorialName
