// Bad stored values, missing scene objects and sums at the int limit.
#include <climits>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "progression/daily_shop_button.h"
#include "tests/progression/vending_fixture.h"

namespace {

// The status has nine decimal digits, one per slot with slot 0 leftmost: 1 to 3 give the tier of a
// chest and 4 marks a taken slot. A value without exactly nine digits becomes kEmpty as a whole,
// while a digit out of range only empties its own slot: 512345678 turns into 412344444. The
// corrected value is written back to the store too.
TEST_F(VendingTest, AStoredSlotValueOutsideNineDigitsOneToFourIsReadSafely) {
  struct Case {
    int stored;
    int used;
  };
  const Case cases[] = {
      {0, VendingMachine::kEmpty},          {-1, VendingMachine::kEmpty},       {123, VendingMachine::kEmpty},
      {512345678, 412344444},               {1111111111, VendingMachine::kEmpty}, {444444444, VendingMachine::kEmpty},
      {121212333, 121212333},
  };
  for (const Case& c : cases) {
    // A new world for each case, so a repair started by one stored value does not carry over to
    // the next.
    MakeWorld();
    prefs().SetInt(SaveKeys::kRewardStatus, c.stored);
    prefs().SetString(SaveKeys::kVendingTimeOut, Now());
    OpenMenu();
    EXPECT_EQ(machine().rewardStatus, c.used) << c.stored;
    EXPECT_EQ(Int(SaveKeys::kRewardStatus), c.used) << c.stored;
    // A value with no chest left repairs as usual; it never refills for free.
    EXPECT_EQ(Int(SaveKeys::kVendingRepairStatus, 0), c.used == VendingMachine::kEmpty ? 1 : 0) << c.stored;
    EXPECT_EQ(static_cast<int>(machine().rewardsList2.size()), machine().AmountActiveRewards()) << c.stored;
  }
}

// INT_MAX + 2 would overflow a signed int, so each credit has to stop at the limit. The amounts
// are set after the menu has loaded, so AddValue must work from the store and not from values read
// at the start. Type 0 is the money.
TEST_F(VendingTest, CreditsFromTheStoreStopAtTheIntLimit) {
  prefs().SetInt(SaveKeys::kRewardStatus, 121212333);
  OpenMenu();
  for (std::string_view key : {SaveKeys::kBlueCoins, SaveKeys::kShieldAmount, SaveKeys::kAssistAmount, SaveKeys::kFlaskAmount}) {
    prefs().SetInt(key, INT_MAX);
  }
  for (int type = 3; type <= 6; ++type) machine().AddValue(type, 2);
  for (std::string_view key : {SaveKeys::kBlueCoins, SaveKeys::kShieldAmount, SaveKeys::kAssistAmount, SaveKeys::kFlaskAmount}) {
    EXPECT_EQ(Int(key), INT_MAX) << key;
  }
  prefs().SetInt(SaveKeys::kCurrentMoney, INT_MAX);
  machine().AddValue(0, 20);
  EXPECT_EQ(Int(SaveKeys::kCurrentMoney), INT_MAX);
}

// Returns the image and not the object, so a caller can take its transform and hang further parts
// below it.
engine::Image& Box(engine::Scene& scene, engine::Transform& parent, const std::string& name) {
  engine::Object& o = scene.CreateObject(name, &parent);
  return o.AddComponent<engine::Image>();
}

engine::Text& Label(engine::Scene& scene, engine::Transform& parent, const std::string& name) {
  return scene.CreateObject(name, &parent).AddComponent<engine::Text>();
}

// A cut-down vending screen: five chest images, and no lights, chest or countdown.
void BuildSparseVending(engine::Scene& scene) {
  // The parts carry the MenuSceneName names because the fixture finds them by name. The holder
  // gets five images for nine slots, so slots 5 to 8 have none.
  engine::Object& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  scene.CreateObject(std::string(MenuSceneName::kStatsManager)).AddComponent<MenuStats>();
  scene.CreateObject(std::string(MenuSceneName::kSoundManager)).AddComponent<MenuSoundManager>();
  engine::Transform& panel = Box(scene, canvas.transform(), std::string(MenuSceneName::kVendingPanel)).transform();
  engine::Object& machine = scene.CreateObject(std::string(MenuSceneName::kVendingManager), &panel);
  machine.AddComponent<VendingMachine>();
  engine::Object& holder = scene.CreateObject(std::string(MenuSceneName::kRewardsHolder), &machine.transform());
  for (int i = 0; i < 5; ++i) Box(scene, holder.transform(), "Chest" + std::to_string(i));
  engine::Object& prime = scene.CreateObject(std::string(MenuSceneName::kRewardsPrime), &panel);
  for (int i = 0; i < 3; ++i) {
    engine::Transform& display = Box(scene, prime.transform(), "Display" + std::to_string(i)).transform();
    Box(scene, display, "Icon");
    Label(scene, display, "Text");
  }
  Label(scene, panel, std::string(MenuSceneName::kBlueCoinsCount));
  Box(scene, panel, std::string(MenuSceneName::kExitVendingBtn)).gameObject().AddComponent<engine::Button>();
}

TEST_F(VendingTest, AScreenMissingPartsStillPlaysAChestAndSaysWhatIsMissing) {
  // Slots 0 to 3 and slot 8 hold commons and the other four are taken. The list of remaining
  // chests thus has five entries, and its index 4 is slot 8.
  prefs().SetInt(SaveKeys::kRewardStatus, 111144441);
  prefs().SetInt(SaveKeys::kBlueCoins, 2);
  world->LoadSceneNow(SceneIndex::kMenu, "sparse", BuildSparseVending);
  Frames(1);
  EXPECT_TRUE(engine::Log::Contains("a light of lights is missing"));
  EXPECT_TRUE(engine::Log::Contains("Chest is missing"));
  EXPECT_TRUE(engine::Log::Contains("CountDownPanel is missing"));
  machine().InsertCoin();  // the screen is hidden: no play
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 2);
  Object(MenuSceneName::kVendingPanel)->SetActive(true);
  random().ScriptInts({4, 0});  // the chest in slot 8, which has no image; its reward "money"
  machine().InsertCoin();
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 1);
  // The last digit went from 1 to 4: the slot is taken even though it has no image to drop.
  EXPECT_EQ(Int(SaveKeys::kRewardStatus), 111144444);
  EXPECT_EQ(Int(SaveKeys::kCurrentMoney, 0), 5);
  // The show must reach its end without a chest, lights or a countdown. Four chests remain, so
  // closing the rewards starts no repair.
  ASSERT_TRUE(RunUntilRewardOpened());
  machine().ExitScreen();
  EXPECT_FALSE(machine().coinInserted);
}

// A shop without its gold panel still sells.
void BuildSparseShop(engine::Scene& scene) {
  engine::Object& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  scene.CreateObject(std::string(MenuSceneName::kStatsManager)).AddComponent<MenuStats>();
  engine::Object& shopObject = scene.CreateObject(std::string(MenuSceneName::kEmptyGOShop), &canvas.transform());
  auto& shop = shopObject.AddComponent<ShopManager>();
  // The button's template is a name with a function that adds the component to the root object it
  // is given.
  shop.ShopButtonOneGO = {"Daily", [](engine::Object& root) { root.AddComponent<DailyShopButton>(); }};
  engine::RectTransform::Of(scene.CreateObject(std::string(MenuSceneName::kShopContent), &shopObject.transform()));
  scene.CreateObject(std::string(MenuSceneName::kShopSpeechBoxes), &shopObject.transform());
}

// Choosing an item and confirming it are separate calls, and only the confirmed item is paid. From
// 30 the shell takes 10 and the blue coin the remaining 20, so a price equal to the whole balance
// is still accepted. The missing panel is logged and the sales go on.
TEST_F(VendingTest, AShopWithoutItsGoldPanelStillSells) {
  prefs().SetInt(SaveKeys::kCurrentMoney, 30);
  world->LoadSceneNow(SceneIndex::kMenu, "sparse shop", BuildSparseShop);
  Frames(2);
  auto* shop = Get<ShopManager>(MenuSceneName::kEmptyGOShop);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(engine::Log::Contains("MoneyPanelMapShop is missing"));
  shop->PressedButton(ShopManager::kBuyShell);
  shop->PressConfirmButton();
  EXPECT_EQ(Int(SaveKeys::kCurrentMoney), 20);
  EXPECT_EQ(Int(SaveKeys::kShieldAmount), 1);
  shop->PressedButton(ShopManager::kBuyBlueCoin);
  shop->PressConfirmButton();
  Seconds(1);
  EXPECT_EQ(Int(SaveKeys::kCurrentMoney), 0);
}

}  // namespace
