// The vending screen and the shop as a player meets them, and the scene data they rely on.
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "progression/daily_shop_button.h"
#include "tests/progression/vending_fixture.h"

namespace {

// Drives the menu's vending machine and shop through clicks, clock jumps and scripted random
// values, then compares what the screens show with what the prefs hold. One test pins the object
// tree, sprites and prices. The other two follow coins and money: a play takes one blue coin, the
// chest's labels name the prize, and the matching save keys must move by that amount, with
// `CreditOf` as the link between label and key. Prefs are seeded before `OpenMenu`, and each clock
// jump is followed by a fresh `OpenMenu` before the screens are read.
std::vector<std::string> ChildNames(engine::Object* parent) {
  std::vector<std::string> names;
  for (const engine::Transform* child : parent->transform().children()) names.push_back(child->gameObject().name);
  return names;
}

TEST_F(VendingTest, TheScreensHaveTheNamedPartsAtTheirPlaces) {
  OpenMenu();
  engine::Object* panel = Object(MenuSceneName::kVendingPanel);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(&panel->transform().parent()->children().back()->gameObject(), panel);  // drawn over every page
  // The whole list is compared, so an added, missing or reordered child fails, not just a renamed
  // one.
  EXPECT_EQ(ChildNames(panel), (std::vector<std::string>{"CountDownPanel", "VendingManager", "Chest", "RewardsPrime",
                                                          "BlueCoinsAmntTxt", "InsertCoinBtn", "ExitVendingBtn"}));
  EXPECT_EQ(machine().rewardsGO.size(), 9u);
  for (const auto& image : machine().rewardsGO) EXPECT_TRUE(image);
  for (const auto& light : machine().allLights) EXPECT_TRUE(light);
  for (const auto& display : machine().rewardFromChest) {
    EXPECT_TRUE(display.icon);
    EXPECT_TRUE(display.label);
  }
  EXPECT_EQ(machine().chestExitBtn->gameObject().name, "ChestExitBtn");
  EXPECT_EQ(machine().rewardSprites.size(), 3u);
  EXPECT_EQ(machine().finalRewardSprites.size(), 8u);
  for (const auto& sprite : machine().finalRewardSprites) EXPECT_TRUE(sprite);
  for (const char* trigger : {"exit", "repairing", "insertcoin", "shake", "opendoor"}) {
    EXPECT_TRUE(machineAnim().HasParameter(trigger)) << trigger;
  }
  for (const char* trigger : {"openCommon", "openRare", "openEpic", "exit"}) EXPECT_TRUE(chestAnim().HasParameter(trigger)) << trigger;

  ShowShop();
  Frames(1);
  engine::Object* content = Object(MenuSceneName::kShopContent);
  // This has to be an ASSERT: the lines below index children up to `kFixedEntries`, and a shorter
  // list would send them past its end.
  ASSERT_EQ(content->transform().childCount(), ShopManager::kFixedEntries + 1);
  EXPECT_EQ(content->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text, "DAILY ITEM");
  EXPECT_EQ(content->transform().GetChild(ShopManager::kFixedEntries)->gameObject().name, "DailyShopButton(Clone)");
  const std::vector<std::string> prices = {"10", "20", "10", "10", "10"};
  for (int i = 0; i < 5; ++i) {
    // The priced buttons are children 6 to 10, in the order of `prices`; i = 1 reads child 7 and
    // expects "20".
    engine::Object& price = content->transform().GetChild(6 + i)->gameObject();
    EXPECT_NE(price.GetComponent<engine::Button>(), nullptr) << i;
    EXPECT_EQ(price.GetComponentInChildren<engine::Text>()->text, prices[static_cast<std::size_t>(i)]) << i;
  }
  DailyShopButton& daily = *Get<ShopManager>(MenuSceneName::kEmptyGOShop)->dailyButton;
  EXPECT_TRUE(daily.contentImage);
  EXPECT_TRUE(daily.descriptionText);
  EXPECT_TRUE(daily.moneyAmountText);
  // The button is the last child while its "DAILY ITEM" heading is the first, so its place on
  // screen rests on this position and not on the child order.
  EXPECT_EQ(Get<engine::RectTransform>("DailyShopButton(Clone)")->anchoredPosition, (engine::Vec2{-273.5f, 564.9f}));
  engine::Object* shopObject = Object(MenuSceneName::kEmptyGOShop);
  EXPECT_EQ(shopObject->transform().children().back()->gameObject().name, "ShopSpeechBoxes");
  // The list can rise to the consumables and still lie inside its scroll range.
  const auto* view = Get<engine::RectTransform>(MenuSceneName::kShopScroll);
  // Content height less view height is the distance the list can scroll.
  EXPECT_GE(Get<engine::RectTransform>(MenuSceneName::kShopContent)->sizeDelta.y - view->sizeDelta.y, 463);
}

// "money + 20" -> the key the text names and its amount.
std::pair<std::string_view, int> CreditOf(const std::string& text) {
  // Label words and key names differ in places: "shell" credits the shield key and "damage" the
  // flask key. No word here is the start of another, so the row order does not matter.
  static const std::vector<std::pair<std::string_view, std::string_view>> kinds = {
      {"money", SaveKeys::kCurrentMoney},       {"experience", SaveKeys::kCurrentExperience},
      {"exam tickets", SaveKeys::kExamTickets}, {"blue coins", SaveKeys::kBlueCoins},
      {"ginseng", SaveKeys::kVendingGinseng},   {"assist", SaveKeys::kAssistAmount},
      {"shell", SaveKeys::kShieldAmount},       {"damage", SaveKeys::kFlaskAmount},
  };
  std::smatch amount;
  // The `$` takes the digits that end the text, so "money + 20" captures "20".
  std::regex_search(text, amount, std::regex("(\\d+)$"));
  for (const auto& [start, key] : kinds) {
    // A known word without a closing number leaves the capture empty, and `std::stoi` then throws
    // instead of returning 0.
    if (text.starts_with(start)) return {key, std::stoi(amount[1])};
  }
  // An empty key means that no word matched; the caller asserts on it.
  return {"", 0};
}

TEST_F(VendingTest, NinePlaysEmptyTheMachineItRepairsAndTheShopGivesTheDailyItem) {
  const std::vector<std::string_view> keys = {SaveKeys::kCurrentMoney, SaveKeys::kCurrentExperience, SaveKeys::kExamTickets,
                                              SaveKeys::kBlueCoins,    SaveKeys::kVendingGinseng,    SaveKeys::kAssistAmount,
                                              SaveKeys::kShieldAmount, SaveKeys::kFlaskAmount};
  prefs().SetInt(SaveKeys::kBlueCoins, 10);
  prefs().SetInt(SaveKeys::kCurrentBelt, 11);  // room for all the experience
  OpenMenu();
  ShowVending();
  int won = 0;
  for (int play = 0; play < 9; ++play) {
    std::map<std::string_view, int> before;
    // A key that was never written counts as 0, so a first prize can be compared like later ones.
    for (std::string_view key : keys) before[key] = Int(key, 0);
    Click(MenuSceneName::kInsertCoinBtn);
    ASSERT_TRUE(RunUntilRewardOpened()) << play;
    std::map<std::string_view, int> expected = before;
    expected[SaveKeys::kBlueCoins] -= 1;
    for (const auto& display : machine().rewardFromChest) {
      if (!display.root->activeSelf()) continue;
      const auto [key, amount] = CreditOf(display.label->text);
      ASSERT_FALSE(key.empty()) << display.label->text;
      // Added rather than assigned, because two displays may credit the same key and a blue coin
      // prize comes on top of the fee: 10 coins and a prize of 2 give 10 - 1 + 2 = 11.
      expected[key] += amount;
      if (key == SaveKeys::kBlueCoins) won += amount;
    }
    // All eight keys are compared, so a prize that also changes an unrelated balance fails.
    for (std::string_view key : keys) EXPECT_EQ(Int(key, 0), expected[key]) << "play " << play << " " << key;
    Click(MenuSceneName::kChestExitBtn);
  }
  EXPECT_EQ(Lights(), "RRRRRRRRR");
  Seconds(1);
  EXPECT_EQ(countDown().countDownText->text, "TIME LEFT:      07:59:58");

  // Nine hours is more than the 07:59:58 still on the countdown, so the repair is over when the
  // menu opens again.
  world->clock().Advance(9 * kHour);
  OpenMenu();
  EXPECT_EQ(machine().AmountActiveRewards(), 9);
  EXPECT_EQ(Lights(), "GGGGGGGGG");
  EXPECT_EQ(Int(SaveKeys::kVendingRepairStatus), 0);
  EXPECT_FALSE(prefs().HasKey(SaveKeys::kRepairStartTime));
  // Ten coins less nine plays leaves 1, plus the coins won on the way.
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 1 + won);
  ShowShop();  // the first visit to the shop starts the free item's wait

  world->clock().Advance(11 * kHour);
  OpenMenu();
  ShowShop();
  Frames(1);
  ShopManager& shop = *Get<ShopManager>(MenuSceneName::kEmptyGOShop);
  ASSERT_EQ(shop.dailyButton->freeOrPaid, DailyShopButton::kFree);
  // Copied before the click, since the press changes the button's state.
  const int code = shop.dailyButton->buttonPressType;
  const std::vector<std::string_view> keyOfCode = {SaveKeys::kCurrentMoney, SaveKeys::kExamTickets, SaveKeys::kBlueCoins,
                                                   SaveKeys::kAssistAmount, SaveKeys::kShieldAmount, SaveKeys::kFlaskAmount};
  // A negative code would turn into a huge index in the cast below.
  ASSERT_GE(code, 0);
  const std::string_view credited = keyOfCode[static_cast<std::size_t>(code)];
  const int held = Int(credited, 0);
  Click("DailyShopButton(Clone)");
  Frames(1);
  EXPECT_EQ(Int(credited, 0), held + (code == DailyShopButton::kGold ? 10 : 1));
  EXPECT_EQ(shop.dailyButton->freeOrPaid, DailyShopButton::kPaid);
}

TEST_F(VendingTest, CoinsAndGoldCarryBetweenTheShopAndTheMachine) {
  prefs().SetInt(SaveKeys::kRewardStatus, 344444444);
  prefs().SetInt(SaveKeys::kCurrentMoney, 20);
  prefs().SetString(SaveKeys::kVendingTimeOut, Now());
  OpenMenu();
  ShowShop();
  Frames(1);
  ShopManager& shop = *Get<ShopManager>(MenuSceneName::kEmptyGOShop);
  // A purchase takes two calls: the item is chosen first, then confirmed.
  shop.PressedButton(ShopManager::kBuyBlueCoin);
  shop.PressConfirmButton();
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 1);
  Click("CloseShopButton");
  ShowVending();
  // Scripted just before the click, so that draws made while the menu and shop open cannot use
  // these values up.
  random().ScriptInts({0, 1, 0, 0});  // the epic: "money", then "exp", then "examTicket"
  Click(MenuSceneName::kInsertCoinBtn);
  EXPECT_TRUE(machine().coinInserted);
  EXPECT_EQ(Count(sounds().calls, "PlayErrorMachine"), 0);
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 0);
  // The balance is 20 here and 10 at the end, so opening the chest, leaving the machine and buying
  // the ticket must together cost exactly 10. Prize money credited a second time would break that.
  EXPECT_EQ(Int(SaveKeys::kCurrentMoney), 20);
  ASSERT_TRUE(RunUntilRewardOpened());
  Click(MenuSceneName::kChestExitBtn);
  Click(MenuSceneName::kExitVendingBtn);
  ShowShop();
  shop.PressedButton(ShopManager::kBuyTicket);
  shop.PressConfirmButton();
  EXPECT_EQ(Int(SaveKeys::kCurrentMoney), 10);
}

}  // namespace
