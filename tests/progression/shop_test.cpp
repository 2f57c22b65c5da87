/*
 * Runs the shop page against stored gold, amounts and times, with scripted random draws deciding
 * the daily item. OpenShop prepares the prefs, walks through the menu and home screen and fetches
 * the shop. A purchase then takes two calls: PressedButton picks the action, and
 * PressConfirmButton compares the stored gold with the price and pays or refuses. Tests read the
 * result back from the prefs, the labels and the recorded sounds. The daily button is replaced
 * after use, so it must be reached through the shop afresh.
 */
#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "progression/daily_shop_button.h"
#include "tests/progression/vending_fixture.h"

namespace {

struct ShopTest : VendingTest {
  // Set by OpenShop, which must run before the helpers below because they use it unchecked.
  ShopManager* shop = nullptr;

  // `dailyDraws` are scripted once the home screen is up, after its marquee's draws.
  void OpenShop(std::initializer_list<int> dailyDraws = {}) {
    // A stocked machine, so the menu load draws nothing before the daily item.
    if (!prefs().HasKey(SaveKeys::kRewardStatus)) prefs().SetInt(SaveKeys::kRewardStatus, 123123123);
    prefs().SetString(SaveKeys::kVendingTimeOut, Now());
    OpenMenu();
    EnterHome();
    random().ScriptInts(dailyDraws);
    ShowShop();
    Frames(1);  // the daily button's set-up runs on its first frame
    shop = Get<ShopManager>(MenuSceneName::kEmptyGOShop);
    ASSERT_NE(shop, nullptr);
  }
  // Looked up on each call because a press can replace the button; a reference kept across frames
  // may point to the old one.
  DailyShopButton& daily() { return *shop->dailyButton; }
  std::string GoldLabel() { return shop->moneyAmountText->text; }
  std::string DailyText() { return daily().descriptionText->text; }
  std::string DailyPrice() { return daily().moneyAmountText->text; }
  int ContentChildren() { return Object(MenuSceneName::kShopContent)->transform().childCount(); }
};

// Hours are cut to whole numbers before the comparison: 10 h 59 min counts as 10, which isn't more
// than 10, so the item is paid. 11 h is the first free value.
TEST_F(ShopTest, TheDailyItemIsFreeOnlyAfterMoreThanTenWholeHours) {
  struct Case {
    const char* name;
    double hours;  // < 0: never stored
    int freeOrPaid;
  };
  const Case cases[] = {
      {"first creation", -1, DailyShopButton::kPaid},
      {"10 h 59 min", 10 + 59.0 / 60, DailyShopButton::kPaid},
      {"11 h", 11, DailyShopButton::kFree},
  };
  for (const Case& c : cases) {
    MakeWorld();
    if (c.hours >= 0) prefs().SetString(SaveKeys::kFreeShopItemTime, HoursAgo(c.hours));
    OpenShop();
    EXPECT_EQ(daily().freeOrPaid, c.freeOrPaid) << c.name;
    // freeOrPaid doubles as the index into buttonSprites, so the constants and the sprite order
    // must stay in step.
    EXPECT_EQ(daily().buttonImage->sprite, daily().buttonSprites[static_cast<std::size_t>(c.freeOrPaid)]) << c.name;
    // With no stored time the first button is paid and stores the current time, which starts the
    // wait.
    if (c.hours < 0) {
      EXPECT_EQ(prefs().GetString(SaveKeys::kFreeShopItemTime), Now());
    }
    if (c.freeOrPaid == DailyShopButton::kFree) {
      EXPECT_EQ(DailyPrice(), "FREE") << c.name;
    }
  }
}

TEST_F(ShopTest, TheDailyTableFollowsTheSkillsOwnedAndAPaidButtonNeverOffersGold) {
  struct Case {
    const char* name;
    bool free;
    int skills;
    int total;
    int lastDraw;  // r = total - 1 picks the table's last entry
    const char* text;
    const char* price;
    int code;
  };
  // Gold is what a free button adds: 20 becomes 30 without skills and 65 becomes 75 with them.
  // Owning the three skills adds 45 to either. Draws run from 0 to total - 1, so in the free table
  // without skills 29 lands on gold, while with skills 74 lands on the flask, which comes after
  // it.
  const Case cases[] = {
      {"paid, no skill", false, 0, 20, 19, "+1 BLUE COIN", "20", DailyShopButton::kBlueCoin},
      {"free, no skill", true, 0, 30, 29, "+10 COINS", "FREE", DailyShopButton::kGold},
      {"paid, every skill", false, 3, 65, 64, "+1 FLASK", "10", DailyShopButton::kFlask},
      {"free, every skill", true, 3, 75, 74, "+1 FLASK", "FREE", DailyShopButton::kFlask},
      {"paid, first entry", false, 0, 20, 0, "+1 EXAM TICKET", "10", DailyShopButton::kTicket},
  };
  for (const Case& c : cases) {
    MakeWorld();
    // 11 hours ago makes the button free and 1 hour ago keeps it paid, by the whole-hour rule
    // tested above.
    prefs().SetString(SaveKeys::kFreeShopItemTime, HoursAgo(c.free ? 11 : 1));
    for (std::string_view level : {SaveKeys::kAssistLevel, SaveKeys::kShieldLevel, SaveKeys::kFlaskLevel}) {
      // A skill counts as owned from level 1. The case's number is used just as none or some, so
      // the three levels are set alike.
      prefs().SetInt(level, c.skills > 0 ? 1 : 0);
    }
    OpenShop({c.lastDraw});
    EXPECT_EQ(daily().totalWeight, c.total) << c.name;
    EXPECT_EQ(DailyText(), c.text) << c.name;
    EXPECT_EQ(DailyPrice(), c.price) << c.name;
    EXPECT_EQ(daily().buttonPressType, c.code) << c.name;
    // The item code is also the index into rewardSprites, so a new code needs its sprite at the
    // same position.
    EXPECT_EQ(daily().contentImage->sprite, daily().rewardSprites[static_cast<std::size_t>(c.code)]) << c.name;
  }
  // The daily button creates the skill levels it reads.
  MakeWorld();
  OpenShop();
  EXPECT_TRUE(prefs().HasKey(SaveKeys::kAssistLevel));
  EXPECT_TRUE(prefs().HasKey(SaveKeys::kFlaskLevel));
}

TEST_F(ShopTest, TakingTheFreeItemCreditsItRestartsTheWaitAndPutsAPaidOneInItsPlace) {
  prefs().SetString(SaveKeys::kFreeShopItemTime, HoursAgo(11));
  prefs().SetInt(SaveKeys::kCurrentMoney, 7);
  OpenShop({29});  // "money"
  // A Ref can be asked later whether its object is gone. The plain pointer below is good just
  // until the next frame removes the button.
  engine::Ref<engine::Object> freeOne(daily().gameObject());
  DailyShopButton* freeButton = &daily();
  Click("DailyShopButton(Clone)");
  // The old button is still there until the frame runs, so it has to ignore a second press by
  // itself: 7 + 10 gives 17, where a double credit would give 27.
  freeButton->PressButton();  // a second finger on it in the same frame
  EXPECT_EQ(Int(SaveKeys::kCurrentMoney), 17);
  EXPECT_EQ(GoldLabel(), "17");
  EXPECT_EQ(prefs().GetString(SaveKeys::kFreeShopItemTime), Now());
  EXPECT_EQ(Count(sounds().calls, "PlayBoughtItem"), 1);
  Frames(1);
  EXPECT_FALSE(freeOne);
  EXPECT_EQ(ContentChildren(), ShopManager::kFixedEntries + 1);
  // Taking the item reset the stored time, so the replacement is paid, and a paid table holds no
  // gold.
  EXPECT_EQ(daily().freeOrPaid, DailyShopButton::kPaid);
  EXPECT_NE(DailyText(), "+10 COINS");
}

TEST_F(ShopTest, APaidDailyPressKeepsItsItemOnNoAndRollsANewOneOnConfirm) {
  prefs().SetInt(SaveKeys::kCurrentMoney, 25);
  OpenShop({0});  // "examTicket"
  engine::Object* speech = Object(MenuSceneName::kShopSpeechBoxes);
  // A press on a paid item opens the question and sets the action; gold is spent on confirm.
  // Answering no closes the box and leaves the item in place.
  daily().PressButton();
  EXPECT_TRUE(speech->activeSelf());
  EXPECT_EQ(shop->actionToDo, ShopManager::kBuyTicket);
  shop->PressNoButton();
  EXPECT_FALSE(speech->activeSelf());
  Frames(1);
  EXPECT_EQ(DailyText(), "+1 EXAM TICKET");
  // With 25 gold the ticket costs 10 and leaves 15. With 5 the purchase fails and the gold stays,
  // yet a new item is still rolled.
  for (const int gold : {25, 5}) {
    prefs().SetInt(SaveKeys::kCurrentMoney, gold);
    engine::Ref<engine::Object> pressed(daily().gameObject());
    random().ScriptInts({19});  // the next paid item: "blueCoin"
    daily().PressButton();
    shop->PressConfirmButton();
    EXPECT_EQ(Int(SaveKeys::kCurrentMoney), gold >= 10 ? gold - 10 : gold) << gold;
    Frames(1);
    // In the second round the old item is already a blue coin, so the text can't show the
    // exchange; the emptied Ref does.
    EXPECT_FALSE(pressed) << gold;
    EXPECT_EQ(ContentChildren(), ShopManager::kFixedEntries + 1) << gold;
    EXPECT_EQ(DailyText(), "+1 BLUE COIN") << gold;
  }
}

TEST_F(ShopTest, EachPurchaseNeedsItsPriceInGold) {
  struct Case {
    int action;
    std::string_view key;
    int price;
  };
  const Case cases[] = {
      {ShopManager::kBuyTicket, SaveKeys::kExamTickets, 10},  {ShopManager::kBuyBlueCoin, SaveKeys::kBlueCoins, 20},
      {ShopManager::kBuyAssist, SaveKeys::kAssistAmount, 10}, {ShopManager::kBuyShell, SaveKeys::kShieldAmount, 10},
      {ShopManager::kBuyFlask, SaveKeys::kFlaskAmount, 10},
  };
  OpenShop();
  for (const Case& c : cases) {
    // Tests both sides of the price: for a ticket, 9 gold is refused and stays 9 with 3 tickets,
    // while 10 gold leaves 0 and gives 4.
    for (const int gold : {c.price - 1, c.price}) {
      prefs().SetInt(SaveKeys::kCurrentMoney, gold);
      prefs().SetInt(c.key, 3);
      // Earlier purchases recorded sounds too, so the list is emptied to make the count of 1
      // belong to this one.
      sounds().calls.clear();
      shop->PressedButton(c.action);
      shop->PressConfirmButton();
      const bool bought = gold >= c.price;
      EXPECT_EQ(Int(SaveKeys::kCurrentMoney), bought ? 0 : gold) << c.key << " " << gold;
      EXPECT_EQ(Int(c.key), bought ? 4 : 3) << c.key << " " << gold;
      EXPECT_EQ(Count(sounds().calls, bought ? "PlayCashRegister" : "PlayErrorMachine"), 1) << c.key << " " << gold;
      // The label's red part is 1 right after a refusal and 0 after a purchase.
      EXPECT_EQ(shop->moneyAmountText->color.r, bought ? 0 : 1) << c.key << " " << gold;
      Seconds(1);  // let a flash end
    }
  }
}

// Gold and tickets change behind the shop; it must neither show nor store a stale count.
TEST_F(ShopTest, TheShopStartsFromTheStoredGoldAndRedrawsTheTicketLabel) {
  prefs().SetInt(SaveKeys::kCurrentMoney, 5);
  OpenShop();
  EXPECT_EQ(GoldLabel(), "5");
  Click("CloseShopButton");
  prefs().SetInt(SaveKeys::kCurrentMoney, 25);  // a vending reward
  ShowShop();
  EXPECT_EQ(GoldLabel(), "25");
  // Changed while the shop is open and its label still says 25. The purchase must start from the
  // stored 12 and leave 2; starting from the label would store 15.
  prefs().SetInt(SaveKeys::kCurrentMoney, 12);  // spent in another screen
  prefs().SetInt(SaveKeys::kExamTickets, 4);
  shop->PressedButton(ShopManager::kBuyTicket);
  shop->PressConfirmButton();
  EXPECT_EQ(Int(SaveKeys::kCurrentMoney), 2);
  EXPECT_EQ(GoldLabel(), "2");
  EXPECT_EQ(Int(SaveKeys::kExamTickets), 5);
  EXPECT_EQ(wallet().ticketText->text, "5");
}

TEST_F(ShopTest, ScrollingUpToTheSpecialsStopsAtTheirHeight) {
  OpenShop();
  engine::RectTransform& content = *Get<engine::RectTransform>(MenuSceneName::kShopContent);
  // Opening the shop starts this scroll as well, so the call comes on top of it and must still end
  // at the same height.
  shop->ScrollUpToSpecials();
  Seconds(0.4);
  // The list waits before it moves: after 0.4 s it is still at 0.
  EXPECT_EQ(content.anchoredPosition.y, 0);
  Seconds(2);
  // The list moves in steps and may pass 463 a little, so the check allows less than 10 beyond it.
  EXPECT_GE(content.anchoredPosition.y, 463);
  EXPECT_LT(content.anchoredPosition.y, 473);
}

// The front page's SHOP door shows the home screen's shop page, whose list then climbs to the
// specials on its own; CLOSE hides the page again.
TEST_F(ShopTest, TheShopDoorShowsItsPageScrolledToTheSpecialsAndCloseHidesIt) {
  OpenShop();
  engine::Object* page = Object("ShopPanel");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->activeInHierarchy());
  // The manager sits on a child of the page, so hiding the page hides the shop with it.
  EXPECT_EQ(&shop->transform().parent()->gameObject(), page);
  engine::RectTransform& content = *Get<engine::RectTransform>(MenuSceneName::kShopContent);
  EXPECT_EQ(content.anchoredPosition.y, 0);
  Seconds(2);
  EXPECT_GE(content.anchoredPosition.y, 463);
  EXPECT_LT(content.anchoredPosition.y, 473);
  Click("CloseShopButton");
  EXPECT_FALSE(page->activeSelf());
}

// Adding to a count already at INT_MAX would overflow, which is undefined for a signed int, so the
// sum has to stay at the limit. Both ways of adding are tried: a bought ticket and a free gold
// reward.
TEST_F(ShopTest, StoredSumsStopAtTheIntLimit) {
  prefs().SetInt(SaveKeys::kCurrentMoney, 100);
  prefs().SetInt(SaveKeys::kExamTickets, INT_MAX);
  OpenShop();
  shop->PressedButton(ShopManager::kBuyTicket);
  shop->PressConfirmButton();
  EXPECT_EQ(Int(SaveKeys::kExamTickets), INT_MAX);
  prefs().SetInt(SaveKeys::kCurrentMoney, INT_MAX);
  // Called on the shop directly, so the reward is credited whatever the daily button currently
  // offers.
  shop->PressedFreeButton(DailyShopButton::kGold);
  EXPECT_EQ(Int(SaveKeys::kCurrentMoney), INT_MAX);
}

}  // namespace
