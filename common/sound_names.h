#pragma once
// Names of the sound clips in the catalogue (assets/audio/clips.json). The scene builders give
// them to the sound players; the catalogue test checks that each one is there.
#include <array>
#include <string_view>

namespace SoundName {
// The fight's effects, in the order the fight's player makes its sources.
inline constexpr std::string_view kBlock = "block";
inline constexpr std::string_view kJab = "jab";
inline constexpr std::string_view kHit1 = "hit1";
inline constexpr std::string_view kHit2 = "hit2";
inline constexpr std::string_view kHit3 = "hit3";
inline constexpr std::string_view kStoneHurt = "stoneHurt";
inline constexpr std::string_view kStoneBroken = "stoneBroken";
inline constexpr std::string_view kParry = "parry";
inline constexpr std::string_view kStun = "stun";
inline constexpr std::string_view kClash = "clash";
inline constexpr std::string_view kItemClick = "itemClick";
inline constexpr std::string_view kSwoosh = "swoosh";
inline constexpr std::string_view kFillExp = "fillExp";
inline constexpr std::string_view kCompletedTask = "completedTask";
inline constexpr std::string_view kCompletedExam = "completedExam";
inline constexpr std::string_view kSwingArm = "swingArm";
inline constexpr std::string_view kSwingNunchaku = "swingNunchaku";
inline constexpr std::string_view kFireball = "fireball";
inline constexpr std::string_view kFloor = "floor";
inline constexpr std::string_view kFloorPlayer = "floorPlayer";
inline constexpr std::string_view kChairBreak = "chairBreak";
inline constexpr std::string_view kIceBreak = "iceBreak";
inline constexpr std::string_view kGlassBreak = "glassBreak";
inline constexpr std::string_view kTreeBreak = "treeBreak";
inline constexpr std::string_view kEat = "eat";
inline constexpr std::string_view kMoney = "money";
inline constexpr std::array<std::string_view, 26> kFight = {
    kBlock,    kJab,       kHit1,          kHit2,     kHit3,       kStoneHurt,  kStoneBroken,
    kParry,    kStun,      kClash,         kItemClick, kSwoosh,    kFillExp,    kCompletedTask,
    kCompletedExam, kSwingArm, kSwingNunchaku, kFireball, kFloor,  kFloorPlayer, kChairBreak,
    kIceBreak, kGlassBreak, kTreeBreak,    kEat,      kMoney};

// The menu's effects, in the order the menu's player makes its sources.
inline constexpr std::string_view kDoor = "door";
inline constexpr std::string_view kMenuClick = "menuClick";
inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kMenuFillExp = "menuFillExp";
inline constexpr std::string_view kEquipItem = "equipItem";
inline constexpr std::string_view kResetSkills = "resetSkills";
inline constexpr std::string_view kInsertCoin = "insertCoin";
inline constexpr std::string_view kKickMachine = "kickMachine";
inline constexpr std::string_view kErrorMachine = "errorMachine";
inline constexpr std::string_view kBought = "bought";
inline constexpr std::string_view kCashRegister = "cashRegister";
inline constexpr std::array<std::string_view, 11> kMenu = {
    kDoor, kMenuClick, kStart, kMenuFillExp, kEquipItem, kResetSkills,
    kInsertCoin, kKickMachine, kErrorMachine, kBought, kCashRegister};

// The soundtrack of the menu and the fight.
inline constexpr std::string_view kTrack1 = "track1";
inline constexpr std::string_view kTrack2 = "track2";
inline constexpr std::array<std::string_view, 2> kSoundtrack = {kTrack1, kTrack2};
}  // namespace SoundName
