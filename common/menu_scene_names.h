/*
 * Gives the menu's components one shared spelling for the objects they look up and for the
 * triggers they send to the vending and chest controllers. It holds constants only, with no state
 * and no order of use. MenuSceneName is reopened for each group of pages, but the blocks form a
 * single scope, so an identifier used in one can't be defined again in another. The triggers have
 * their own namespace, which keeps them apart from objects with similar names.
 */
#pragma once
// Names of the menu scene's objects that its components find each other by.
#include <string_view>

namespace MenuSceneName {
inline constexpr std::string_view kFrontPageCanvas = "FrontPageCanvas";
inline constexpr std::string_view kStatsManager = "StatsManager";
inline constexpr std::string_view kSoundManager = "SoundManager";
// The home screen's pages and the objects it finds at creation.
inline constexpr std::string_view kHomeManager = "HomeManager";
// The same text as SceneName::kMusic, which names the soundtrack player for both the menu and the
// fight. The two constants are independent, so a rename has to change both or lookups through one
// will miss.
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kEarnedCanvas = "EarnedCanvas";
inline constexpr std::string_view kDoors = "doors";
// The page is spelt with a small p in the text but a capital in the identifier, so copy the
// constant rather than retyping "Startpage1" from its name.
inline constexpr std::string_view kStartPage1 = "Startpage1";
inline constexpr std::string_view kStartPage2 = "Startpage2";
inline constexpr std::string_view kBeltPanel = "BeltPanel";
inline constexpr std::string_view kExperienceAmountText = "experienceAmountText";
inline constexpr std::string_view kEmptyGOCustomize = "EmptyGOCustomize";
inline constexpr std::string_view kMoneyText = "MoneyText";
inline constexpr std::string_view kExamTicketAmntTxt = "ExamTicketAmntTxt";
inline constexpr std::string_view kMovesButton = "MovesButton";
// Going by its identifier this is a tag, while its neighbours are object names; a search by name
// and a search by tag are different lookups.
inline constexpr std::string_view kAchievementListTag = "AchievementList";
// The skill tree tab.
inline constexpr std::string_view kSkillTreePanel = "SkillTreePanel";
inline constexpr std::string_view kSkillPointsTxt = "SkillPointsTxt";
inline constexpr std::string_view kUnlockSkillPopup = "UnlockSkillPopup";
}  // namespace MenuSceneName

// The vending screen and the gold shop.
namespace MenuSceneName {
inline constexpr std::string_view kVendingPanel = "Panel_VendingMachine";
inline constexpr std::string_view kCountDownPanel = "CountDownPanel";
inline constexpr std::string_view kCountDownTimer = "CountDownTimer";
inline constexpr std::string_view kCountDownBar = "CountDownBar";
inline constexpr std::string_view kVendingManager = "VendingManager";
inline constexpr std::string_view kRewardsHolder = "rewardsHolder";
inline constexpr std::string_view kLights = "lights";
inline constexpr std::string_view kCoinSlotGlow = "CoinSlotGlow";
inline constexpr std::string_view kShakeLines = "ShakeLines";
// An object name, with the words the other way round from the trigger VendingTrigger::kOpenDoor,
// whose text is "opendoor". Swapping the two still compiles, because both are plain string views.
inline constexpr std::string_view kDoorOpen = "DoorOpen";
inline constexpr std::string_view kRepairSign = "RepairSign";
// "Chest" is contained in the three tier names below and is a prefix of "ChestExitBtn", so it
// needs an exact comparison; a substring test would pick up those objects as well.
inline constexpr std::string_view kChest = "Chest";
inline constexpr std::string_view kCommonChest = "CommonChest";
inline constexpr std::string_view kRareChest = "RareChest";
inline constexpr std::string_view kEpicChest = "EpicChest";
inline constexpr std::string_view kOpenGlow = "OpenGlow";
inline constexpr std::string_view kChestExitBtn = "ChestExitBtn";
inline constexpr std::string_view kRewardsPrime = "RewardsPrime";
inline constexpr std::string_view kBlueCoinsAmntTxt = "BlueCoinsAmntTxt";
inline constexpr std::string_view kBlueCoinsCount = "BlueCoinsCount";  // the count under it
inline constexpr std::string_view kInsertCoinBtn = "InsertCoinBtn";
inline constexpr std::string_view kExitVendingBtn = "ExitVendingBtn";
inline constexpr std::string_view kEmptyGOShop = "EmptyGOShop";
inline constexpr std::string_view kShopScroll = "ShopScroll";
inline constexpr std::string_view kShopContent = "ShopContent";
inline constexpr std::string_view kMoneyPanelMapShop = "MoneyPanelMapShop";
inline constexpr std::string_view kShopSpeechBoxes = "ShopSpeechBoxes";
inline constexpr std::string_view kDailyShopButton = "DailyShopButton";
}  // namespace MenuSceneName

// Triggers of the vending machine's and the chest's controllers.
namespace VendingTrigger {
inline constexpr std::string_view kExit = "exit";
inline constexpr std::string_view kRepairing = "repairing";
// Written entirely in small letters, as is "opendoor", while the chest triggers below use an inner
// capital as in "openCommon". Making the style uniform here alone would break the match with the
// controllers' parameters.
inline constexpr std::string_view kInsertCoin = "insertcoin";
inline constexpr std::string_view kShake = "shake";
inline constexpr std::string_view kOpenDoor = "opendoor";
// The three chest triggers follow the tiers of kCommonChest, kRareChest and kEpicChest, so a new
// tier would need both an object name and a trigger.
inline constexpr std::string_view kOpenCommon = "openCommon";
inline constexpr std::string_view kOpenRare = "openRare";
inline constexpr std::string_view kOpenEpic = "openEpic";
}  // namespace VendingTrigger

// The customise page's gear tab and purchase tab, and the challenges tab.
namespace MenuSceneName {
inline constexpr std::string_view kPurchaseSlideOut = "PurchaseSlideOut";
inline constexpr std::string_view kPurchaseOrEquipTxt = "PurchaseOrEquipTxt";
// A path rather than a bare name: "DescriptionTxt" below "Image". It depends on the hierarchy, so
// renaming or moving either object breaks it even if the text object itself is unchanged. The
// purchase amount path below works the same way, with "PurchaseAmountTxt" under "PurchaseAmount".
inline constexpr std::string_view kDescriptionTxtPath = "Image/DescriptionTxt";
inline constexpr std::string_view kPurchaseAmountTxtPath = "PurchaseAmount/PurchaseAmountTxt";
inline constexpr std::string_view kCostumeHead = "costumeHead";
inline constexpr std::string_view kCostumeBase = "costumeBase";
inline constexpr std::string_view kHeadShine = "headShine";
inline constexpr std::string_view kBaseShine = "baseShine";
inline constexpr std::string_view kTopPowerup = "topPowerup";
inline constexpr std::string_view kBottomPowerup = "bottomPowerup";
inline constexpr std::string_view kPowerupLock = "PowerupLock";
inline constexpr std::string_view kRewardManager = "RewardManager";
inline constexpr std::string_view kChallengeBoxes = "ChallengeBoxes";
// The customise page's third tab and its button; the moves list's page and its door on the score page.
inline constexpr std::string_view kChallengesTab = "ChallengesTab";
// The capitals are part of the text: "CHALLENGESTabButton" is not kChallengesTab with "Button"
// added, so the name can't be built from the tab's name.
inline constexpr std::string_view kChallengesTabButton = "CHALLENGESTabButton";
inline constexpr std::string_view kMovesListPage = "MovesListPage";
// Distinct from kMovesButton, whose text is "MovesButton"; the two differ by "List" in the middle.
inline constexpr std::string_view kMovesListButton = "MovesListButton";
}  // namespace MenuSceneName
