#pragma once
// Every entry the game keeps in the settings store, and the defaults readers fall back on. The
// store is the only save file, so a key spelt twice is a save that silently forks: spell it here.
#include <array>
#include <string>
#include <string_view>

namespace SaveKeys {

// Progress of the player.
inline constexpr std::string_view kCurrentBelt = "CurrentBelt";
inline constexpr std::string_view kCurrentExperience = "CurrentExperience";
inline constexpr std::string_view kExperienceToFill = "ExperienceToFill";
inline constexpr std::string_view kCurrentName = "CurrentName";
inline constexpr std::string_view kCurrentLevel = "CurrentLevel";  // legacy: only LevelUp writes it

// Wallet.
inline constexpr std::string_view kCurrentMoney = "CurrentMoney";
inline constexpr std::string_view kBlueCoins = "BlueCoins";
inline constexpr std::string_view kExamTickets = "ExamTickets";
inline constexpr std::string_view kSkillPoints = "SkillPoints";

// Mode of the next fight and the tutorial.
inline constexpr std::string_view kTutorialComplete = "TutorialComplete";
inline constexpr std::string_view kCurrentExam = "CurrentExam";
inline constexpr std::string_view kDoingExam = "DoingExam";
inline constexpr std::string_view kTutorial = "Tutorial";
inline constexpr std::string_view kTutorialSetting = "tutorialSetting";
inline constexpr std::string_view kCurrentDamage = "CurrentDamage";
inline constexpr std::string_view kCurrentLuck = "CurrentLuck";

// Options and consent.
inline constexpr std::string_view kSoundOn = "SoundOn";
inline constexpr std::string_view kMusicOn = "MusicOn";
inline constexpr std::string_view kScanLines = "ScanLines";
inline constexpr std::string_view kPolicy = "policy";

// Best star rating of belt exams 1..10, in exam order (BeltStars).
inline constexpr std::string_view kWhiteStars = "WhiteStars";
inline constexpr std::string_view kGreyStars = "GreyStars";
inline constexpr std::string_view kYellowStars = "YellowStars";
inline constexpr std::string_view kOrangeStars = "OrangeStars";
inline constexpr std::string_view kGreenStars = "GreenStars";
inline constexpr std::string_view kBlueStars = "BlueStars";
inline constexpr std::string_view kPurpleStars = "PurpleStars";
inline constexpr std::string_view kBrownStars = "BrownStars";
inline constexpr std::string_view kRedStars = "RedStars";
inline constexpr std::string_view kBlackStars = "BlackStars";
inline constexpr std::array<std::string_view, 10> kBeltStars = {
    kWhiteStars, kGreyStars,  kYellowStars, kOrangeStars, kGreenStars,
    kBlueStars,  kPurpleStars, kBrownStars, kRedStars,    kBlackStars,
};

// Challenge counters.
inline constexpr std::string_view kWallsBroken = "WallsBroken";
inline constexpr std::string_view kKicksPracticed = "KicksPracticed";
inline constexpr std::string_view kDemonLanded = "DemonLanded";

// Skill tree (the unlock switches are SkillUnlockKeys).
inline constexpr std::string_view kSkillPointsSpent = "SkillPointsSpent";
inline constexpr std::string_view kSkillsUnlocked = "SkillsUnlocked";
inline constexpr std::string_view kWallJumpUnlocked = "WallJumpUnlocked";
inline constexpr std::string_view kRisingPUnlocked = "RisingPUnlocked";
inline constexpr std::string_view kAirParryUnlocked = "AirParryUnlocked";
inline constexpr std::string_view kSpikeDownUnlocked = "SpikeDownUnlocked";
inline constexpr std::string_view kAirGrabUnlocked = "AirGrabUnlocked";
inline constexpr std::string_view kParryForMeterUnlocked = "ParryForMeterUnlocked";
inline constexpr std::string_view kTwistSweepUnlocked = "TwistSweepUnlocked";
inline constexpr std::string_view kStompUnlocked = "StompUnlocked";
inline constexpr std::string_view kCounterUnlocked = "CounterUnlocked";
inline constexpr std::string_view kFireballUnlocked = "FireballUnlocked";
inline constexpr std::string_view kWindmillUnlocked = "WindmillUnlocked";
inline constexpr std::string_view kDemonUnlocked = "DemonUnlocked";
inline constexpr std::array<std::string_view, 12> kSkillUnlockKeys = {
    kWallJumpUnlocked,  kRisingPUnlocked, kAirParryUnlocked, kSpikeDownUnlocked,
    kAirGrabUnlocked,   kParryForMeterUnlocked, kTwistSweepUnlocked, kStompUnlocked,
    kCounterUnlocked,   kFireballUnlocked, kWindmillUnlocked, kDemonUnlocked,
};
inline constexpr std::string_view kAssistLevel = "AssistLevel";
inline constexpr std::string_view kFlaskLevel = "FlaskLevel";
inline constexpr std::string_view kShieldLevel = "ShieldLevel";
inline constexpr std::string_view kRedTextAmount = "RedTextAmount";
inline constexpr std::string_view kSecondPowerup = "SecondPowerup";

// Consumables and costumes.
inline constexpr std::string_view kAssistAmount = "AssistAmount";
inline constexpr std::string_view kShieldAmount = "ShieldAmount";
inline constexpr std::string_view kFlaskAmount = "FlaskAmount";
inline constexpr std::string_view kHeadCostumeStatus = "HeadCostumeStatus";
inline constexpr std::string_view kBaseCostumeStatus = "BaseCostumeStatus";
inline constexpr std::string_view kPowerupStatus = "PowerupStatus";
inline constexpr std::string_view kCurrentPU1 = "CurrentPU1";
inline constexpr std::string_view kCurrentPU2 = "CurrentPU2";
inline constexpr std::string_view kHeadFolderName = "headFolderName";
inline constexpr std::string_view kAttireFolderName = "attireFolderName";
inline constexpr std::string_view kBaseFolderName = "baseFolderName";

// Vending machine and shop.
inline constexpr std::string_view kRewardStatus = "RewardStatus";
inline constexpr std::string_view kVendingGinseng = "VendingGinseng";
inline constexpr std::string_view kVendingTimeOut = "VendingTimeOut";
inline constexpr std::string_view kVendingRepairStatus = "VendingRepairStatus";
inline constexpr std::string_view kRepairStartTime = "RepairStartTime";
inline constexpr std::string_view kLastSavedTime = "lastSavedTime";
inline constexpr std::string_view kLastMinute = "lastMinute";
inline constexpr std::string_view kFreeShopItemTime = "FreeShopItemTime";

// Moves list.
inline constexpr std::string_view kPoints = "Points";

// Composite keys: a fixed prefix and the number or title, with no separator.
inline constexpr std::string_view kRewardClaimedPrefix = "RewardClaimed";
inline constexpr std::string_view kHighScoreValuesPrefix = "highScoreValues";
inline constexpr std::string_view kHighScoreNameValuesPrefix = "highScoreNameValues";
inline constexpr std::string_view kProgressionPrefix = "Progression";
inline constexpr int kChallengeCount = 9;
inline constexpr int kHighScoreSlots = 8;

inline std::string Composite(std::string_view prefix, std::string_view suffix) {
  std::string key(prefix);
  key += suffix;
  return key;
}
inline std::string RewardClaimed(int challenge) { return Composite(kRewardClaimedPrefix, std::to_string(challenge)); }
inline std::string highScoreValues(int slot) { return Composite(kHighScoreValuesPrefix, std::to_string(slot)); }
inline std::string highScoreNameValues(int slot) {
  return Composite(kHighScoreNameValuesPrefix, std::to_string(slot));
}
inline std::string Progression(std::string_view entryTitle) { return Composite(kProgressionPrefix, entryTitle); }

// The star key of belt exam 1..10; empty for anything else, so a bad exam number reads and
// writes nothing rather than another belt's stars.
constexpr std::string_view BeltStarsKey(int exam) {
  if (exam < 1 || exam > static_cast<int>(kBeltStars.size())) return {};
  return kBeltStars[static_cast<std::size_t>(exam - 1)];
}

}  // namespace SaveKeys

// What a reader takes, and a creating reader writes, when a key is absent.
namespace SaveDefaults {
inline constexpr int kCurrentBelt = 1;
inline constexpr int kCurrentExperience = 0;
inline constexpr std::string_view kCurrentName = "NAME";
inline constexpr int kCurrentLevel = 1;
inline constexpr int kCurrentMoney = 0;
inline constexpr int kBlueCoins = 0;
inline constexpr int kExamTickets = 0;
inline constexpr int kCurrentExamFromCarousel = 1;
inline constexpr int kCurrentExamFromFight = 0;
inline constexpr int kDoingExam = 1;
inline constexpr int kCurrentDamage = 1;
inline constexpr int kCurrentLuck = 1;
inline constexpr int kSoundOn = 1;
inline constexpr int kMusicOn = 1;
inline constexpr int kRedTextAmount = 8;
inline constexpr int kHeadCostumeStatus = 133;
inline constexpr int kBaseCostumeStatus = 13;
inline constexpr int kPowerupStatus = 133333333;
inline constexpr int kCurrentPU1 = 1;
inline constexpr int kCurrentPU2 = 0;
inline constexpr std::string_view kCostumeFolder = "default";
inline constexpr std::string_view kHighScoreName = "NAME";
}  // namespace SaveDefaults

// The values "DoingExam" takes: nothing reads them, but the menu and the exams still write them.
namespace DoingExamCode {
inline constexpr int kFight = 1;
inline constexpr int kExamChosen = 2;
}  // namespace DoingExamCode
