/*
 * Fixes the text and numbers by which code refers to the bag's scene objects, boxes, body
 * controller and moves. Nothing here runs or holds state: the values are compile-time constants,
 * and `inline` keeps each a single object however many sources include the header. Names are
 * grouped by what they are matched against, so one word can appear in two groups with different
 * text, such as "stunned" the parameter and "B_stunned" the state. The compiler checks a
 * constant's name but not its text, so a string must change together with the data that carries
 * it.
 */
#pragma once
// The bag's vocabulary: its scene objects, the tags of its receiving boxes, the parameters and
// states of its body controller, and the keys of its move list.
#include <string_view>

#include "common/scene_names.h"

namespace BagSceneName {
inline constexpr std::string_view kBag = "Bag";
inline constexpr std::string_view kEmptyForPos = "emptyForPos";
inline constexpr std::string_view kOverlapGraphics = "OverlapGraphics";
inline constexpr std::string_view kDefaultOverlays = "defaultOverlays";
inline constexpr std::string_view kRageOverlays = "rageOverlays";
// Rock and stone overlays are two separate names, not two spellings of one; swapping them still
// compiles but names a different object.
inline constexpr std::string_view kRockOverlays = "rockOverlays";
inline constexpr std::string_view kStoneOverlays = "stoneOverlays";
inline constexpr std::string_view kGlow2 = "glow2";
// The fighter's stage markers (SceneName::kStartMarker, kEndMarker): one pair of objects.
inline constexpr std::string_view kPos1 = SceneName::kStartMarker;
// Takes its text from SceneName, as kPos1 does, so renaming a marker there reaches this constant
// without a second edit.
inline constexpr std::string_view kPos2 = SceneName::kEndMarker;
inline constexpr std::string_view kThinkBox = "thinkBox";
inline constexpr std::string_view kBagHealth = "BagHealth";
inline constexpr std::string_view kBodyPrime = "Body_prime";
inline constexpr std::string_view kBagColliders = "BagColliders";
// What the bag passes to the stage builder for every background.
inline constexpr std::string_view kStageTitle = "nameOfStage";
}  // namespace BagSceneName

// Tags of the bag's receiving boxes; each gives the box its kind.
namespace BagBoxTag {
// Eight tags stand against the seven kinds of HurtBoxKind: kBottomBlockBox has no kind of its own
// name. The order is no guide to the numbers either, since kBlockBox comes before kBlockAllBox
// here while kBlock is 5 and kBlockAll is 4.
inline constexpr std::string_view kTopHurtBox = "topHurtBox";
inline constexpr std::string_view kBottomHurtBox = "bottomHurtBox";
inline constexpr std::string_view kMidHurtBox = "midHurtBox";
inline constexpr std::string_view kBlockBox = "blockBox";
inline constexpr std::string_view kBottomBlockBox = "bottomBlockBox";
inline constexpr std::string_view kBlockAllBox = "blockAllBox";
inline constexpr std::string_view kPunishedHurtBox = "punishedHurtBox";
inline constexpr std::string_view kClashHurtBox = "clashHurtBox";
}  // namespace BagBoxTag

// Box kinds (`HurtCheck.type`).
namespace HurtBoxKind {
// Plain ints rather than an enum, so any int passes for a kind and the compiler does not point out
// a switch that leaves one out.
inline constexpr int kTop = 1;
inline constexpr int kBottom = 2;
inline constexpr int kMid = 3;
inline constexpr int kBlockAll = 4;
inline constexpr int kBlock = 5;
// The value 6 has no name, so a loop from kTop to kClash meets a number that is no kind here, and
// a table indexed by kind needs nine slots, 0 to 8.
inline constexpr int kPunished = 7;
inline constexpr int kClash = 8;
}  // namespace HurtBoxKind

namespace BagBodyParam {
inline constexpr std::string_view kIntro1 = "intro1";
inline constexpr std::string_view kIntro2 = "intro2";
inline constexpr std::string_view kGetBackUp = "getBackUp";
// The hit names do not form a regular grid: high and low each have a "hitTrig" and a "hitHeavy"
// form, low adds "hitLow2", and mid has only "hitTrigMid". A name assembled from strength and
// height, such as "hitHeavyMid", would match nothing in this list.
inline constexpr std::string_view kHitTrigHigh = "hitTrigHigh";
inline constexpr std::string_view kHitHeavyHigh = "hitHeavyHigh";
inline constexpr std::string_view kHitTrigLow = "hitTrigLow";
inline constexpr std::string_view kHitLow2 = "hitLow2";
inline constexpr std::string_view kHitHeavyLow = "hitHeavyLow";
inline constexpr std::string_view kHitJuggle = "hitJuggle";
inline constexpr std::string_view kResetHitHigh = "resetHitHigh";
inline constexpr std::string_view kSlammed = "Slammed";
inline constexpr std::string_view kTwistKD = "TwistKD";
inline constexpr std::string_view kHitTrigMid = "hitTrigMid";
inline constexpr std::string_view kJuggle2 = "Juggle2";
inline constexpr std::string_view kWallBreak = "wallBreak";
inline constexpr std::string_view kGrabbed620 = "grabbed620";
inline constexpr std::string_view kOTG = "OTG";
inline constexpr std::string_view kGutPunched = "gutPunched";
inline constexpr std::string_view kGuardBroke = "guardBroke";
// The like-named state, "B_dashOut", is in common/bag_mode_names.h, not in BagBodyState below.
inline constexpr std::string_view kDashOut = "dashOut";
inline constexpr std::string_view kHurtSpeed = "hurtSpeed";
// The knock-out and the respawn.
inline constexpr std::string_view kBagKO = "bagKO";
// The exam knock-out has its own parameter and, in BagBodyState, its own state (B_KOExam beside
// B_KO), so a check for one does not cover the other.
inline constexpr std::string_view kBagKOExam = "bagKOExam";
inline constexpr std::string_view kStunned = "stunned";
inline constexpr std::string_view kJumpIn = "jumpIn";
// The stun window's pose and the fall out of a reaction when the rhythm breaks.
inline constexpr std::string_view kStunnedTr = "stunnedTr";
inline constexpr std::string_view kBroken = "broken";
inline constexpr std::string_view kLariat = "lariat";
inline constexpr std::string_view kJuggleSpeed = "juggleSpeed";
inline constexpr std::string_view kBagStartupSpeed = "bagStartupSpeed";
inline constexpr std::string_view kTransitionSpeed = "transitionSpeed";
// The think box's memory-attack hint.
inline constexpr std::string_view kOneTwoThree = "onetwothree";
}  // namespace BagBodyParam

namespace BagBodyState {
// Idle lacks the "B_" that the other states here begin with. kJumpIn, kBroken and kStunned also
// exist in BagBodyParam, without that prefix in their text; both sets are string_views, so mixing
// them up compiles. Keep the namespace written out, as importing both makes those three names
// ambiguous.
inline constexpr std::string_view kIdle = "bagBodyIdle";
inline constexpr std::string_view kKO = "B_KO";
inline constexpr std::string_view kKOExam = "B_KOExam";
inline constexpr std::string_view kJumpIn = "B_jumpIn";
inline constexpr std::string_view kBroken = "B_broken";
inline constexpr std::string_view kStunned = "B_stunned";
}  // namespace BagBodyState

// Animation events on the body.
namespace BagBodyEvent {
inline constexpr std::string_view kGrabOn620HurtLogic = "GrabOn620HurtLogic";
}  // namespace BagBodyEvent

// `moveList` keys.
namespace BagMoveKey {
inline constexpr std::string_view kRock = "rock";
// Same text as BagModeParam::kRage, but this is a move-list key and that is a body parameter, so
// renaming one must not carry the other along.
inline constexpr std::string_view kRage = "rage";
inline constexpr std::string_view kDef = "def";
inline constexpr std::string_view kDef2 = "def2";
// Exams 2, 5 and 8 have no key here. A first phase uses the bare name and later ones add a suffix:
// exam 10 goes "exam10", "exam10Phase2", "exam10Phase3", while 6, 7 and 9 stop at Phase2 and 1, 3
// and 4 have a single key. A key built from exam and phase numbers can therefore miss.
inline constexpr std::string_view kExam1 = "exam1";
inline constexpr std::string_view kExam3 = "exam3";
inline constexpr std::string_view kExam4 = "exam4";
inline constexpr std::string_view kExam6 = "exam6";
inline constexpr std::string_view kExam6Phase2 = "exam6Phase2";
inline constexpr std::string_view kExam7 = "exam7";
inline constexpr std::string_view kExam7Phase2 = "exam7Phase2";
inline constexpr std::string_view kExam9 = "exam9";
inline constexpr std::string_view kExam9Phase2 = "exam9Phase2";
inline constexpr std::string_view kExam10 = "exam10";
inline constexpr std::string_view kExam10Phase2 = "exam10Phase2";
inline constexpr std::string_view kExam10Phase3 = "exam10Phase3";
}  // namespace BagMoveKey

// ---- The opponent's attacks, guards and strikes ----
// Attack bools of the body; every name of the attack table and the memory rows is one of these.
namespace BagAttackName {
inline constexpr std::string_view kLowAtk = "lowAtk";
inline constexpr std::string_view kOverhead = "overhead";
inline constexpr std::string_view kDuffCity = "duffCity";
// Also the beginning of "smugPunchLow", as "quessira" is of "quessiraH": compare whole names,
// since a prefix test takes one attack for the other.
inline constexpr std::string_view kSmugPunch = "smugPunch";
inline constexpr std::string_view kSmugPunchLow = "smugPunchLow";
inline constexpr std::string_view kQuessira = "quessira";
inline constexpr std::string_view kQuessiraH = "quessiraH";
inline constexpr std::string_view kGrab = "grab";
inline constexpr std::string_view kUppercut = "uppercut";
inline constexpr std::string_view kSlamAtk = "slamAtk";
// This and "FakeOut" start with a capital, unlike the other attacks, and string comparison is
// case-sensitive.
inline constexpr std::string_view kBlankerRollBl = "BlankerRollBl";
inline constexpr std::string_view kFakeOut = "FakeOut";
inline constexpr std::string_view kSeqStart = "seqStart";
}  // namespace BagAttackName

namespace BagGuardParam {
inline constexpr std::string_view kBlockingHigh = "blockingHigh";
inline constexpr std::string_view kBlockingLow = "blockingLow";
// A different parameter from both "blockingLow" and "secondLowBl"; the high guard has no
// "blockingHigh2" to match it.
inline constexpr std::string_view kBlockingLow2 = "blockingLow2";
inline constexpr std::string_view kSecondHighBl = "secondHighBl";
inline constexpr std::string_view kSecondLowBl = "secondLowBl";
inline constexpr std::string_view kBlockingAll = "blockingAll";
inline constexpr std::string_view kBacksway = "backsway";
inline constexpr std::string_view kDodgeSpeed = "dodgeSpeed";
inline constexpr std::string_view kBlockAnimSpeed = "blockAnimSpeed";
inline constexpr std::string_view kCounterLow = "counterLow";
inline constexpr std::string_view kCounterHigh = "counterHigh";
inline constexpr std::string_view kClashLow = "clashLow";
inline constexpr std::string_view kClashDuff = "clashDuff";
inline constexpr std::string_view kClashOverhead = "clashOverhead";
// The three parry names are spelled "Parryd" in the text itself, so tidying the spelling here
// alone would part them from the controller's parameters.
inline constexpr std::string_view kRightParryd = "rightParryd";
inline constexpr std::string_view kLeftParryd = "leftParryd";
inline constexpr std::string_view kLowParryd = "lowParryd";
inline constexpr std::string_view kPopOff = "popOff";
inline constexpr std::string_view kFakeUppercut = "fakeUppercut";
// Not the "grabbed620" of BagBodyParam nor the attack "grab"; all three begin alike, so only a
// whole match tells them apart.
inline constexpr std::string_view kGrabbed = "grabbed";
inline constexpr std::string_view kUppercutChargeTime = "uppercutChargeTime";
}  // namespace BagGuardParam

// The uppercut feint's triggers, by direction 0 straight, 1 top, 2 bottom.
namespace BagFeintParam {
// Both arrays share one index, so a feint and its real blow stay paired: direction 2 gives
// "UPFakeBot" and "realUPBot". The index must be 0 to 2, as nothing checks it. With the size fixed
// at 3, dropping an entry still compiles and leaves an empty name at the end.
inline constexpr std::string_view kFake[3] = {"UPFakeStraight", "UPFakeTop", "UPFakeBot"};
inline constexpr std::string_view kReal[3] = {"realUPStraight", "realUPTop", "realUPBot"};
}  // namespace BagFeintParam

namespace BagAttackState {
inline constexpr std::string_view kSupPunch = "B_supPunch";
inline constexpr std::string_view kDropKick = "B_dropKick";
inline constexpr std::string_view kPreSequence = "B_preSequence";
// No underscore follows the B, so a test for the "B_" prefix misses this state.
inline constexpr std::string_view kUppercutWindup = "BuppercutWindup";
}  // namespace BagAttackState

// The relay's animation events on the body.
namespace BagRelayEvent {
inline constexpr std::string_view kSendAttackDone = "SendAttackDone";
inline constexpr std::string_view kRecoverFromAtk = "RecoverFromAtk";
inline constexpr std::string_view kAttacking = "Attacking";
inline constexpr std::string_view kSendPreSeqDone = "SendPreSeqDone";
inline constexpr std::string_view kNextUppercut = "NextUppercut";
inline constexpr std::string_view kPunishFramesBegin = "PunishFramesBegin";
inline constexpr std::string_view kSetSupPunish = "SetSupPunish";
inline constexpr std::string_view kSetDropKickPunish = "SetDropKickPunish";
inline constexpr std::string_view kArmoredAtk = "ArmoredAtk";
inline constexpr std::string_view kTurnRock = "TurnRock";
// A separate event from "Attacking" above, of which it is the beginning, so events need a
// whole-name match.
inline constexpr std::string_view kAttack = "Attack";
}  // namespace BagRelayEvent

// Tags of the bag's attacking boxes, which the arrival box turns into strikes.
namespace BagStrikeTag {
// Side and strength do not combine freely: L has plain, heavy and light tags, low has plain and
// light, R and H only the plain one. "attackingRHeavy", for example, does not exist here.
inline constexpr std::string_view kAttackingR = "attackingR";
inline constexpr std::string_view kAttackingL = "attackingL";
inline constexpr std::string_view kAttackingLHeavy = "attackingLHeavy";
inline constexpr std::string_view kAttackingH = "attackingH";
inline constexpr std::string_view kAttackingLow = "attackingLow";
inline constexpr std::string_view kAttackingLLight = "attackingLLight";
inline constexpr std::string_view kAttackingLowLight = "attackingLowLight";
// The attacking side of a clash; the receiving box carries BagBoxTag::kClashHurtBox.
inline constexpr std::string_view kClashBox = "clashBox";
inline constexpr std::string_view kClashBoxHigh = "clashBoxHigh";
inline constexpr std::string_view kClashBoxHigh2 = "clashBoxHigh2";
inline constexpr std::string_view kGrabHitBox = "grabHitBox";
inline constexpr std::string_view kBagStrike = "bagStrike";
inline constexpr std::string_view kBagStrikeArrival = "bagStrikeArrival";
}  // namespace BagStrikeTag

namespace BagStrikeSceneName {
inline constexpr std::string_view kBagStrikes = "BagStrikes";
// Differs from the tag BagStrikeTag::kBagStrikeArrival only in its capital B, so a name and a tag
// are easily swapped by mistake.
inline constexpr std::string_view kBagStrikeArrival = "BagStrikeArrival";
inline constexpr std::string_view kStrikeAnchorL = "strikeAnchorL";
inline constexpr std::string_view kStateFlag = "stateFlag";
// BagSceneName::kBodyPrime with "(Clone)" added, written out as its own literal: a rename has to
// be made in both places, and a search for the exact plain name does not match this one.
inline constexpr std::string_view kBodyPrimeClone = "Body_prime(Clone)";
}  // namespace BagStrikeSceneName
