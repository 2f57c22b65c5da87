// The customise menu on the real menu scene: ownership digits through the page's own buttons, the
// purchase tab's texts, gold and double presses, the tab's slides, the shines and the lists.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "progression/costume_page_manager.h"
#include "progression/customize_manager.h"
#include "progression/home_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/reward_manager.h"
#include "progression/skill_tree.h"
#include "fighter/player_skills.h"
#include "common/scene_names.h"
#include "engine/core/world.h"
#include "engine/platform/local_games_service.h"
#include "engine/platform/services.h"
#include "engine/render/sprite_renderer.h"
#include "tests/progression/progression_fixture.h"

namespace {

using Store = std::map<std::string, int>;

// Each test opens the menu scene with chosen saved values, presses buttons by name, and then reads
// the saved values, texts, sprites and recorded sound calls. The page keeps ownership as one
// decimal digit per item, leftmost first: 1 is worn, 2 is owned but not worn, 3 is still to be
// bought. A power-up's digit can also be 9, meaning it sits in the second slot. So head status 213
// reads as head 1 owned, head 2 worn, head 3 not bought.
struct CustomizeTest : ProgressionTest {
  // These three pointers are fetched again by each OpenPage, because a test that opens the menu
  // twice must use the objects of the scene now loaded.
  CustomizeManager* shop = nullptr;
  MenuSoundManager* sound = nullptr;
  HomeManager* home = nullptr;

  // Saved values go in before the scene opens, since the page reads its digits and slots while it
  // starts. Keys left out of the store keep what they held, so a second OpenPage in one test
  // carries on from earlier progress unless the test deletes the prefs first. The helper returns
  // void because the ASSERT macros leave it with a bare return.
  void OpenPage(const Store& store = {}) {
    for (const auto& [key, value] : store) prefs().SetInt(key, value);
    Open(SceneIndex::kMenu);
    home = Get<HomeManager>(MenuSceneName::kHomeManager);
    ASSERT_NE(home, nullptr);
    Get<engine::Button>("StartButton")->Click();
    Seconds(0.3);
    home->GoToCustomize();
    Frames(1);
    shop = Get<CustomizeManager>("CustomizePage");
    sound = Get<MenuSoundManager>(MenuSceneName::kSoundManager);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(sound, nullptr);
    // The page must have finished its own start-up before a button is pressed. The single frame
    // after GoToCustomize gives it time for that.
    ASSERT_TRUE(shop->startupStuff);
    // Sounds made on the way to the page are dropped, so tests can compare the whole call list
    // with just the sounds they caused.
    sound->calls.clear();
  }
  // An item's list is chosen first, as the player would.
  void Press(const std::string& button) {
    // Matches on the start of the name, so HeadItem2 first clicks HEADListButton, while
    // ConfirmButton and the tab buttons match no prefix and are clicked directly.
    for (const auto& [prefix, list] : {std::pair{"HeadItem", "HEADListButton"}, std::pair{"BodyItem", "BODYListButton"},
                                       std::pair{"PowerupItem", "POWERUPSListButton"}}) {
      if (button.rfind(prefix, 0) == 0) Get<engine::Button>(list)->Click();
    }
    auto* b = Get<engine::Button>(button);
    ASSERT_NE(b, nullptr) << button;
    b->Click();
  }
  // An item, then CONFIRM, then the tab's slide back.
  void Take(const std::string& item) {
    // CONFIRM is pressed in the same frame as the item, while the tab is still sliding out. The
    // purchase therefore can't depend on the slide having ended.
    Press(item);
    Press("ConfirmButton");
    Seconds(0.6);
  }
  // The fallback of -1 separates a key that was not written from one written as 0, which several
  // tests expect.
  int Stored(std::string_view key) { return prefs().GetInt(key, -1); }
  // A missing key gets its own word, so it can't be mistaken for a folder name saved as an empty
  // string.
  std::string Folder(std::string_view key) { return prefs().HasKey(key) ? prefs().GetString(key) : "(absent)"; }
  std::string Text(std::string_view name) { return Get<engine::Text>(name)->text; }
  // A slot's child 1 holds the power-up picture; child 0 is the shine overlay, which the shine
  // test reads. Changing the child order in the scene breaks both.
  std::string Icon(std::string_view slot) {
    return world.Find(slot)->transform().GetChild(1)->gameObject().GetComponent<engine::Image>()->sprite->name;
  }
  std::string HeadPreview() { return Get<engine::Image>(MenuSceneName::kCostumeHead)->sprite->name; }
  // Tests compare this with restX() plus an offset, so the tab's resting place can move in the
  // scene without changing the expected numbers.
  float TabX() { return engine::RectTransform::Of(*world.Find(MenuSceneName::kPurchaseSlideOut)).anchoredPosition.x; }
  // Reads the lock's own flag, not its visibility, so the answer holds even while a parent panel
  // is hidden.
  bool LockShown() { return world.Find(MenuSceneName::kPowerupLock)->activeSelf(); }
};

// With nothing saved, the first item of each kind is worn and the rest are unbought: 133 for three
// heads, 13 for two outfits, and a 1 followed by eight 3s for nine power-ups. The folder keys stay
// absent until something is equipped, and the preview shows the default head without them.
TEST_F(CustomizeTest, FirstStartCreatesTheDigitsAndWritesNoFolders) {
  OpenPage();
  EXPECT_EQ(Stored(SaveKeys::kHeadCostumeStatus), 133);
  EXPECT_EQ(Stored(SaveKeys::kBaseCostumeStatus), 13);
  EXPECT_EQ(Stored(SaveKeys::kPowerupStatus), 133333333);
  EXPECT_EQ(Stored(SaveKeys::kSecondPowerup), 0);
  EXPECT_EQ(Folder(SaveKeys::kHeadFolderName), "(absent)");
  EXPECT_EQ(Folder(SaveKeys::kAttireFolderName), "(absent)");
  EXPECT_EQ(HeadPreview(), "head_default");
  EXPECT_EQ(Icon(MenuSceneName::kTopPowerup), "powerup_1");
  EXPECT_EQ(Icon(MenuSceneName::kBottomPowerup), "powerup_empty");
  EXPECT_TRUE(LockShown());
  EXPECT_FALSE(shop->tabIsOut);
  EXPECT_EQ(TabX(), shop->restX());
}

// The digit picks the tab's title, action and price: 1 gives EQUIPPED, 2 gives EQUIP ? and 3 gives
// PURCHASE ?. A price is shown for the last case only; the other two leave the amount text empty,
// which also proves that the price of the row before was wiped.
TEST_F(CustomizeTest, ItemsFillTheTabByTheirDigits) {
  struct Row {
    const char* item;
    const char* title;
    const char* description;
    const char* amount;
    int action;
  };
  const std::vector<Row> rows = {
      {"HeadItem1", "EQUIPPED", "", "", CustomizeManager::kActionEquipped},
      {"HeadItem2", "PURCHASE ?", "ANCIENT CHINESE MASK ONLY FOR BRAVE WARRIROS", "150", CustomizeManager::kActionPurchase},
      {"BodyItem1", "EQUIPPED", "YOUR GO TO GETUP", "", CustomizeManager::kActionEquipped},
      {"BodyItem2", "PURCHASE ?", "A DARKER VERSION OF THE GO-TO ATTIRE", "120", CustomizeManager::kActionPurchase},
      {"PowerupItem1", "EQUIPPED", "ENLIGHTENED THIRD EYE \n \n ATTACKS OR ITEMS THAT CAN GET PARRIED WILL APPEAR PINK",
       "", CustomizeManager::kActionEquipped},
      {"PowerupItem2", "EQUIP ?", "STRONGER NUNCHAKU \n \n THE NUNCHUCKS NOW LAST LONGER", "",
       CustomizeManager::kActionEquip},
      {"PowerupItem6", "PURCHASE ?", "HEAVY ARMOR \n \n ALL HITS NOW ONLY TAKE OFF HALF A HEART", "350",
       CustomizeManager::kActionPurchase},
      {"PowerupItem7", "PURCHASE ?",
       "SECRET STUFF \n \n WHEN DOWN TO HALF A HEART, YOU DO MORE DAMAGE. ACTIVATES ONLY ONCE PER ROUND", "300",
       CustomizeManager::kActionPurchase},
  };
  // Power-up 2 starts as owned, so the power-up rows cover all three of these states: item 1 has
  // digit 1, item 2 has digit 2, items 6 and 7 have digit 3.
  OpenPage({{"PowerupStatus", 123333333}});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    Press(row.item);
    EXPECT_EQ(Text(MenuSceneName::kPurchaseOrEquipTxt), row.title);
    EXPECT_EQ(Text("DescriptionTxt"), row.description);
    EXPECT_EQ(Text("PurchaseAmountTxt"), row.amount);
    EXPECT_EQ(shop->currentTabAction, row.action);
  }
  // The last row pressed was power-up 7, so its price is the one CONFIRM would charge.
  EXPECT_EQ(shop->currentMoneyToBuy, 300);
  // There are nine power-ups, so 10 is the first number past the end and gets an empty
  // description. In the same way an unknown item kind, 4, maps to id 0, while kind 1 with number 3
  // maps to the green mask.
  EXPECT_EQ(CustomizeManager::ReturnPowerupDescription(10), "");
  EXPECT_EQ(CustomizeManager::ReturnAllItemsIndex(1, 3), CustomizeManager::kGreenMaskId);
  EXPECT_EQ(CustomizeManager::ReturnAllItemsIndex(4, 1), 0);
}

// Checks both sides of the price limit of 150. With 149 the purchase is refused and neither gold
// nor digits change; with exactly 150 it goes through and leaves 0.
TEST_F(CustomizeTest, BuyingTheMaskTakesExactlyItsPriceOrFlashes) {
  OpenPage({{"CurrentMoney", 149}});
  Press("HeadItem2");
  Seconds(0.3);
  Press("ConfirmButton");
  EXPECT_EQ(sound->calls, (std::vector<std::string>{"PlayErrorMachine"}));
  EXPECT_EQ(Get<engine::Text>("PurchaseAmountTxt")->color, engine::Color::red());
  EXPECT_EQ(Stored(SaveKeys::kHeadCostumeStatus), 133);
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 149);
  // One second outlasts the red flash, so the price must be black again by now.
  Seconds(1);
  EXPECT_EQ(Get<engine::Text>("PurchaseAmountTxt")->color, engine::Color::black());
  EXPECT_TRUE(shop->tabIsOut) << "a refused purchase keeps the tab out";
  EXPECT_EQ(shop->currentTabAction, CustomizeManager::kActionPurchase) << "so a retry still works";

  // The gold is changed in the store while the tab is still out. The retry succeeds only because
  // CONFIRM reads the saved amount again instead of using the one from when the page or tab
  // opened.
  prefs().SetInt(SaveKeys::kCurrentMoney, 150);
  sound->calls.clear();
  Press("ConfirmButton");
  EXPECT_EQ(sound->calls, (std::vector<std::string>{"PlayCashRegister"}));
  // From 133, the mask's 3 becomes 1 and the default head's 1 becomes 2, giving 213. One digit
  // moves to worn and the former one to owned, so a single head is worn at a time.
  EXPECT_EQ(Stored(SaveKeys::kHeadCostumeStatus), 213);
  EXPECT_EQ(Folder(SaveKeys::kHeadFolderName), "mask");
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 0);
  EXPECT_EQ(Text(MenuSceneName::kMoneyText), "0");
  EXPECT_EQ(HeadPreview(), "head_mask");
}

// Follows the digits through a purchase, a free change back and a power-up purchase. The starting
// 240 gold covers exactly two items of 120, so ending on 0 also shows that wearing an owned outfit
// costs nothing.
TEST_F(CustomizeTest, OutfitsAndPowerupsMoveTheirDigits) {
  OpenPage({{"CurrentMoney", 240}});
  Take("BodyItem2");
  // Buying outfit 2 turns 13 into 21: the new one is worn, the old one stays owned.
  EXPECT_EQ(Stored(SaveKeys::kBaseCostumeStatus), 21);
  EXPECT_EQ(Folder(SaveKeys::kAttireFolderName), "darkColorSwap");
  sound->calls.clear();
  Take("BodyItem1");
  // Outfit 1 now has digit 2, so CONFIRM takes the equip path. The equip sound plays in place of
  // the cash register and the digits turn from 21 to 12.
  EXPECT_EQ(sound->calls, (std::vector<std::string>{"PlayEquipItemSound"}));
  EXPECT_EQ(Stored(SaveKeys::kBaseCostumeStatus), 12);
  EXPECT_EQ(Folder(SaveKeys::kAttireFolderName), "default");

  Take("PowerupItem3");
  // Power-up 3 goes into slot 1 and pushes out power-up 1, which stays owned: 133333333 becomes
  // 231333333. CurrentPU1 holds the same fact as a plain number, and the two must agree.
  EXPECT_EQ(Stored(SaveKeys::kPowerupStatus), 231333333);
  EXPECT_EQ(Stored(SaveKeys::kCurrentPU1), 3);
  EXPECT_EQ(Icon(MenuSceneName::kTopPowerup), "powerup_3");
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 0);

  // The green mask has no button: only its id reaches it.
  shop->EquipItem(CustomizeManager::kGreenMaskId);
  EXPECT_EQ(Folder(SaveKeys::kHeadFolderName), "greenMask");
  // Equipping by id sets the digit to worn whatever it was, here from 3, and takes no gold. Head 2
  // was not bought in this test and keeps its 3, hence 231.
  EXPECT_EQ(Stored(SaveKeys::kHeadCostumeStatus), 231);
}

// SecondPowerup set to 1 opens the second slot. Pressing the slot's icon makes it the target of
// the next power-up, and a power-up placed there is marked 9, so the 1 of slot 1 stays untouched.
TEST_F(CustomizeTest, TheSecondSlotTakesAPowerupOnlyWhileOpen) {
  OpenPage({{"SecondPowerup", 1}, {"PowerupStatus", 123333333}});
  EXPECT_FALSE(LockShown());
  Press(std::string(MenuSceneName::kBottomPowerup));
  EXPECT_EQ(shop->currentPowerupToEquip, 2);
  Take("PowerupItem2");
  // Power-up 2 goes from owned to second slot, 123333333 to 193333333. Slot 1 is not emptied, as
  // the top icon below confirms.
  EXPECT_EQ(Stored(SaveKeys::kPowerupStatus), 193333333);
  EXPECT_EQ(Stored(SaveKeys::kCurrentPU2), 2);
  EXPECT_EQ(Icon(MenuSceneName::kTopPowerup), "powerup_1");
  EXPECT_EQ(Icon(MenuSceneName::kBottomPowerup), "powerup_2");
  Press("PowerupItem2");
  EXPECT_EQ(Text(MenuSceneName::kPurchaseOrEquipTxt), "EQUIPPED") << "a power-up in a slot is never offered again";
}

// The reset clears the saved slot and its unlock at once, and after the return to the gear tab the
// 9 has become a 2, so the power-up is still owned. The digits, the icon and the lock are checked
// after GoToTab1 for that reason.
TEST_F(CustomizeTest, AResetEmptiesTheSecondSlotAtTheNextLockCheck) {
  OpenPage({{"SecondPowerup", 1}, {"PowerupStatus", 193333333}, {"CurrentPU2", 2}, {"CurrentMoney", 100}});
  home->GoToTab2();
  Press("ResetSkillsButton");
  EXPECT_EQ(Text(MenuSceneName::kPurchaseOrEquipTxt), "RESET SKILLS?");
  EXPECT_EQ(Text("PurchaseAmountTxt"), "100");
  Press("ConfirmButton");
  EXPECT_EQ(sound->calls, (std::vector<std::string>{"PlayResetSkillsSound"}));
  EXPECT_EQ(Stored(SaveKeys::kCurrentPU2), 0);
  EXPECT_EQ(Stored(SaveKeys::kSecondPowerup), 0);
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 0);
  home->GoToTab1();
  // 193333333 becomes 123333333: power-up 2 leaves the closed slot, and power-up 1 keeps slot 1.
  EXPECT_EQ(Stored(SaveKeys::kPowerupStatus), 123333333);
  EXPECT_EQ(Icon(MenuSceneName::kBottomPowerup), "powerup_empty");
  EXPECT_TRUE(LockShown());
}

// Slot 2 chosen, then sold back with the skills: the next power-up goes to slot 1, never into a
// slot the fighter would read without the skill.
TEST_F(CustomizeTest, APowerupBoughtAfterTheSlotIsSoldBackGoesToSlotOne) {
  // The 220 gold pays the reset's 100 and then power-up 3's 120, so both charges must succeed for
  // the last step to work.
  OpenPage({{"SecondPowerup", 1}, {"CurrentMoney", 220}});
  Press(std::string(MenuSceneName::kBottomPowerup));
  ASSERT_EQ(shop->currentPowerupToEquip, 2);
  home->GoToTab2();
  Press("ResetSkillsButton");
  Press("ConfirmButton");
  Seconds(0.6);
  home->GoToTab1();
  // Returning to the gear tab moves the target from the closed slot back to slot 1. Without this
  // step the purchase below would be marked 9 instead of 1.
  EXPECT_EQ(shop->currentPowerupToEquip, 1);
  Take("PowerupItem3");
  EXPECT_EQ(Stored(SaveKeys::kPowerupStatus), 231333333);
  EXPECT_EQ(Stored(SaveKeys::kCurrentPU1), 3);
  EXPECT_EQ(Stored(SaveKeys::kCurrentPU2), 0);
}

// Runs the reset one gold short and at its exact price. Unlike a refused item purchase, which
// leaves the tab out for another try, a refused reset also slides the tab back.
TEST_F(CustomizeTest, TheResetNeedsItsHundredGoldAndSlidesInEitherWay) {
  for (int gold : {99, 100}) {
    SCOPED_TRACE(gold);
    // Both passes share one world, so the first pass's values are deleted before the next page is
    // opened.
    world.prefs().DeleteAll();
    OpenPage({{"CurrentMoney", gold}, {"SkillPoints", 1}, {"WallJumpUnlocked", 1}, {"SkillPointsSpent", 1}});
    Press("ResetSkillsButton");
    Seconds(0.3);
    // The reset question slides out 800, less than the 1000 of an item, so the slide back has to
    // start from a different mark and still end at rest.
    EXPECT_EQ(TabX(), shop->restX() + 800);
    Press("ConfirmButton");
    EXPECT_EQ(sound->calls, (std::vector<std::string>{gold < 100 ? "PlayErrorMachine" : "PlayResetSkillsSound"}));
    // A refusal must leave the skill as well as the gold: 99 stays 99 with the wall jump kept,
    // while 100 becomes 0 with it cleared.
    EXPECT_EQ(Stored(SaveKeys::kWallJumpUnlocked), gold < 100 ? 1 : 0);
    EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), gold < 100 ? 99 : 0);
    Seconds(1);
    EXPECT_EQ(TabX(), shop->restX());
    EXPECT_FALSE(shop->tabIsOut);
  }
}

// A stored status with the wrong number of digits or an unknown digit is replaced by the
// first-start value and logged. The rows cover too few digits (13, 12345), too many (131) and a 4
// in the middle or at the end (143, 133333334).
TEST_F(CustomizeTest, MalformedDigitsStartOverAndALostHeadPreviewsNothing) {
  struct Row {
    std::string key;
    int stored;
    int written;
  };
  const std::vector<Row> rows = {{"HeadCostumeStatus", 13, 133},
                                 {"HeadCostumeStatus", 143, 133},
                                 {"BaseCostumeStatus", 131, 13},
                                 {"PowerupStatus", 12345, 133333333},
                                 {"PowerupStatus", 133333334, 133333333}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key + " " + std::to_string(row.stored));
    world.prefs().DeleteAll();
    // The log is emptied for each row, so a message from the row before can't satisfy the check.
    engine::Log::Clear();
    OpenPage({{row.key, row.stored}});
    EXPECT_EQ(Stored(row.key), row.written);
    EXPECT_TRUE(engine::Log::Contains("ownership digits"));
    EXPECT_EQ(Icon(MenuSceneName::kTopPowerup), "powerup_1");
  }
  world.prefs().DeleteAll();
  engine::Log::Clear();
  // 232 has the right length and only known digits, so it is not rewritten as malformed. It has no
  // 1, though, so there is no head to preview, and this is logged separately.
  OpenPage({{"HeadCostumeStatus", 232}});
  EXPECT_TRUE(engine::Log::Contains("no head is worn"));
  EXPECT_EQ(HeadPreview(), "head_default") << "the preview keeps the picture it had";
  // Numbers outside the buttons' range must return before the tab moves. Head 3 is among them,
  // since two heads have buttons, and so are power-up 10 and slot 3.
  for (int bad : {0, 3, -1}) shop->PressHeadButton(bad);
  shop->PressPowerupButton(10);
  shop->SwitchPowerup(3);
  EXPECT_FALSE(shop->tabIsOut);
}

// Gold claimed on another screen after the page opened is not lost at the next purchase.
TEST_F(CustomizeTest, APurchaseCountsGoldWonSinceThePageOpened) {
  OpenPage({{"CurrentMoney", 200}, {"WhiteStars", 3}, {"YellowStars", 3}, {"OrangeStars", 3}, {"GreenStars", 3},
            {"BlueStars", 3},   {"PurpleStars", 3}, {"BrownStars", 3},  {"RedStars", 3},
            {"BlackStars", 3},  {"GreyStars", 3}});
  // This claim adds 500 to the stored 200 without going through the shop.
  Get<RewardManager>(MenuSceneName::kRewardManager)->PressButton(8);
  ASSERT_EQ(Stored(SaveKeys::kCurrentMoney), 700);
  Take("HeadItem2");
  // 700 less the mask's 150 is 550. A page that still counted with the 200 from its opening would
  // write 50 and lose the claim.
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 550);
  EXPECT_EQ(Text(MenuSceneName::kMoneyText), "550");
}

// CONFIRM is pressed twice in the same frame, for an item and then for the reset. The totals, 500
// to 350 to 250, and one sound for each pair show that the second press did nothing.
TEST_F(CustomizeTest, ASecondConfirmChargesNothing) {
  OpenPage({{"CurrentMoney", 500}});
  Press("HeadItem2");
  Press("ConfirmButton");
  Press("ConfirmButton");
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 350);
  // Lets the tab slide in before the reset question, so the second pair of presses starts from
  // rest.
  Seconds(0.6);
  Press("ResetSkillsButton");
  Press("ConfirmButton");
  Press("ConfirmButton");
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 250);
  EXPECT_EQ(sound->calls, (std::vector<std::string>{"PlayCashRegister", "PlayResetSkillsSound"}));
}

// However the item, reset and CLOSE presses mix, the tab ends on one of its marks with no slide
// left running.
TEST_F(CustomizeTest, TheTabAlwaysEndsOnItsMarks) {
  // The frames are run after the press, so a small count makes the next button interrupt a slide
  // that is still moving.
  struct Step {
    const char* button;
    int frames;
  };
  struct Row {
    const char* what;
    std::vector<Step> steps;
    float out;  // units out at the end
  };
  // Each round leaves the tab by CLOSE after a reset and an item that slide out to different
  // marks. Five rounds would add up an error that a single round might hide.
  std::vector<Step> fiveRounds;
  for (int i = 0; i < 5; ++i) {
    fiveRounds.push_back({"ResetSkillsButton", 20});
    fiveRounds.push_back({"HeadItem1", 20});
    fiveRounds.push_back({"ClosePurchaseTabButton", 30});
  }
  const std::vector<Row> rows = {
      {"item, close", {{"HeadItem2", 20}, {"ClosePurchaseTabButton", 30}}, 0},
      {"reset, item, close, five times", fiveRounds, 0},
      {"close two frames into a slide-out", {{"HeadItem2", 2}, {"ClosePurchaseTabButton", 30}}, 0},
      {"two items in a row", {{"HeadItem2", 3}, {"BodyItem2", 30}}, 10},
      {"the reset question", {{"ResetSkillsButton", 30}}, 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    world.prefs().DeleteAll();
    OpenPage();
    for (const Step& step : row.steps) {
      Press(step.button);
      Frames(step.frames);
    }
    // Compared exactly, since a stopped slide must land on its mark. Two items in a row end 10
    // units out and not 20: the second press heads for the same mark instead of adding its
    // distance.
    EXPECT_EQ(TabX(), shop->restX() + row.out * CustomizeManager::kSlideUnit);
    EXPECT_FALSE(shop->sliding());
    EXPECT_EQ(shop->tabIsOut, row.out > 0);
  }
}

// One shine is sampled along its way, then a second overlay is started while the first is still
// fading. Both overlays and the shared changingColor flag must end cleared.
TEST_F(CustomizeTest, AShineGoesCyanWhiteAndClearAndTwoOverlaysBothEndClear) {
  OpenPage({{"SecondPowerup", 1}});
  auto& head = *Get<engine::Image>(MenuSceneName::kHeadShine);
  ASSERT_EQ(head.color, engine::Color::clear());
  Press("HeadItem1");
  // Samples fall on whole frames in the middle of a fade, so each channel may be off by up to 0.1.
  // The final colour is compared exactly later on.
  auto near = [](engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.1f && std::abs(a.g - b.g) < 0.1f && std::abs(a.b - b.b) < 0.1f &&
           std::abs(a.a - b.a) < 0.1f;
  };
  const std::vector<std::pair<double, engine::Color>> marks = {
      {0.2, {0, 1, 1, 1}}, {0.4, engine::Color::white()}, {0.6, engine::Color::white()}, {1.0, engine::Color::clear()}};
  // Turns the marks, counted from the press, into waits between samples: 0.2, 0.2, 0.2 and 0.4
  // seconds.
  double at = 0;
  for (const auto& [t, colour] : marks) {
    Seconds(t - at);
    at = t;
    EXPECT_TRUE(near(head.color, colour)) << t << ": " << head.color.r << " " << head.color.g << " " << head.color.b
                                          << " " << head.color.a;
  }
  // The fade is due to end at the last sample; two more frames let it write its exact end colour
  // and drop the flag.
  Frames(2);
  EXPECT_EQ(head.color, engine::Color::clear());
  EXPECT_FALSE(shop->changingColor);

  Press("HeadItem1");
  // Half a second in, the head's shine is still running when the top slot's begins, so the two
  // overlap.
  Seconds(0.5);
  Press(std::string(MenuSceneName::kTopPowerup));
  EXPECT_TRUE(shop->changingColor);
  Seconds(1.2);
  EXPECT_EQ(head.color, engine::Color::clear());
  EXPECT_EQ(world.Find(MenuSceneName::kTopPowerup)->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->color,
            engine::Color::clear());
  EXPECT_FALSE(shop->changingColor);
}

TEST_F(CustomizeTest, TheListTabsSwitchListsAndTheArrowsScrollTheShownOne) {
  OpenPage();
  auto* pages = Get<CostumePageManager>("GearTab");
  ASSERT_NE(pages, nullptr);
  // Asks for real visibility, parents included: a list can be switched on and still not show
  // because its panel is off.
  auto shown = [this](const char* name) { return world.Find(name)->activeInHierarchy(); };
  auto face = [this](const char* name) { return Get<engine::Image>(name)->sprite->name; };
  struct Row {
    const char* button;
    bool costumePanel;
    const char* list;
  };
  // POWERUPSListButton appears twice in a row, so that pressing the chosen tab again must keep its
  // list and not toggle it off.
  const std::vector<Row> rows = {{"HEADListButton", true, "HeadContent"},
                                 {"BODYListButton", true, "BodyContent"},
                                 {"POWERUPSListButton", false, "PowerupContent"},
                                 {"POWERUPSListButton", false, "PowerupContent"},
                                 {"HEADListButton", true, "HeadContent"}};
  EXPECT_TRUE(shown("HeadContent")) << "the head list is chosen at creation";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    Press(row.button);
    EXPECT_EQ(shown("CostumePanel"), row.costumePanel);
    EXPECT_EQ(shown("PowerupPanel"), !row.costumePanel);
    for (const char* list : {"HeadContent", "BodyContent", "PowerupContent"}) {
      EXPECT_EQ(shown(list), std::string(list) == row.list) << list;
    }
    // The chosen button carries the selected picture and the other two the plain one, so each
    // press must also restore the button chosen before.
    for (const char* b : {"HEADListButton", "BODYListButton", "POWERUPSListButton"}) {
      EXPECT_EQ(face(b), std::string(b) == row.button ? "list_tab_selected" : "list_tab") << b;
    }
  }
  Press("POWERUPSListButton");
  auto* view = Get<engine::ScrollRect>("PowerupContent");
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0);
  Press("ListLeftButton");
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0) << "a left press at the start stays there";
  // Each right press moves the list by 0.4 of its range, and the end is clamped: 0.8 plus 0.4
  // would be 1.2 but stops at 1.
  for (float expected : {0.4f, 0.8f, 1.0f}) {
    Press("ListRightButton");
    EXPECT_NEAR(view->horizontalNormalizedPosition(), expected, 1e-4);
  }
}

}  // namespace

namespace {

// The tree's own reset question fills the same tab and slides it out, and leaves CONFIRM alone.
TEST_F(CustomizeTest, TheTreesResetQuestionOnlyAsks) {
  OpenPage({{"CurrentMoney", 500}});
  home->GoToTab2();
  Frames(1);
  auto* tree = Get<SkillTree>(MenuSceneName::kSkillTreePanel);
  tree->ResetAskTab();
  Seconds(0.5);
  EXPECT_EQ(Text(MenuSceneName::kPurchaseOrEquipTxt), "RESET SKILLS?");
  EXPECT_EQ(Text("PurchaseAmountTxt"), "100");
  // The tree slides the tab out 1000, where the page's own reset button stops at 800.
  EXPECT_EQ(TabX(), shop->restX() + 1000);
  // The tree records the open tab in its own flag, apart from the shop's tabIsOut.
  EXPECT_TRUE(tree->tabIsOut);
  EXPECT_EQ(shop->currentTabAction, CustomizeManager::kActionEquipped);
}

// A player's first visit: the tutorial's challenge, four skills, the mask, a fight in it, a reset.
TEST_F(CustomizeTest, AFirstVisitBuysSkillsAndTheMaskAndTheFightWearsThem) {
  OpenPage({{"CurrentMoney", 300}, {"TutorialComplete", 1}, {"WhiteStars", 3}});
  auto* rewards = Get<RewardManager>(MenuSceneName::kRewardManager);
  EXPECT_EQ(rewards->rewardClaimed[0], RewardManager::kReached);
  // The achievement is recorded a little after the page opens, so the list is read two frames
  // later.
  Frames(2);
  ASSERT_FALSE(world.services().localGames()->records().empty());
  EXPECT_EQ(world.services().localGames()->records().back().id, "achievement_tutorial");
  Press(std::string(MenuSceneName::kChallengesTabButton));
  Press("ChallengeBox0");
  EXPECT_EQ(Stored(SaveKeys::kSkillPoints), 1);
  EXPECT_NE(Text("ChallengeText0").find("CLAIMED"), std::string::npos);

  Press("SKILLSTabButton");  // the tab's button also shows the point just claimed
  auto* tree = Get<SkillTree>(MenuSceneName::kSkillTreePanel);
  // The claimed point and the three White stars together give the four points that the loop below
  // spends.
  EXPECT_EQ(tree->amountSkillPointsTxt->text, "4");
  // Icon 2 is unlocked twice, because that skill has more than one level; the fight later reads
  // AssistLevel 2.
  for (int icon : {0, 1, 2, 2}) {
    Press("SkillIcon" + std::to_string(icon));
    Press("UnlockSkillButton");
  }
  EXPECT_EQ(Stored(SaveKeys::kSkillsUnlocked), 4);
  // The fourth unlock doesn't update the challenge by itself. Its state changes when the
  // challenges tab button is pressed, so it is checked before and after.
  EXPECT_EQ(rewards->rewardClaimed[3], RewardManager::kOpen);
  Press(std::string(MenuSceneName::kChallengesTabButton));  // the tab's button counts the skills again
  EXPECT_EQ(rewards->rewardClaimed[3], RewardManager::kReached);

  Press("GEARTabButton");
  Take("HeadItem2");
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 150);

  prefs().SetInt(SaveKeys::kCurrentExam, 0);
  // The fight scene is opened directly, so the skills and the mask can reach it only through what
  // the menu saved.
  Open(SceneIndex::kFight);
  Frames(30);
  auto* skills = world.FindObjectOfType<PlayerSkills>();
  ASSERT_NE(skills, nullptr);
  EXPECT_TRUE(skills->WallJumpUnlocked());
  EXPECT_TRUE(skills->RisingPUnlocked());
  EXPECT_EQ(skills->AssistLevel(), 2);
  EXPECT_EQ(Get<engine::SpriteRenderer>(SceneName::kPlayerHead)->sprite->folder, "CostumeTest/Head/mask");
  EXPECT_EQ(Get<engine::SpriteRenderer>(SceneName::kPlayerBelt)->color, engine::Color::white());

  // Called without a store, so the page reopens on the visit's own progress, with 150 gold left.
  OpenPage();
  home->GoToTab2();
  Press("ResetSkillsButton");
  Press("ConfirmButton");
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 50);
  // Walks the whole skill table, so a step added there is checked too. A reset puts each key to 0
  // except RedTextAmount, which returns to its non-skill default.
  for (const SkillStep& step : SkillSteps::kTable) {
    EXPECT_EQ(Stored(step.key), step.key == SaveKeys::kRedTextAmount ? SaveDefaults::kRedTextAmount : 0) << step.key;
  }
}

}  // namespace
