/*
 * Sells items for gold and manages the daily button. A press only records an action and opens the
 * confirm box; PressConfirmButton then runs the purchase through Buy, which checks the stored
 * gold, takes the price and adds one item. A free daily press skips the box, stamps the time and
 * grants the item directly. `buyNewPaidBtn` marks a pending purchase as coming from the daily
 * button, so that the button is replaced after confirming. The stored gold is the authority, and
 * `moneyAmount` is a copy for the label.
 */
#include "progression/shop_manager.h"

#include <string>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/clock.h"
#include "engine/store/prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/daily_shop_button.h"
#include "progression/menu_sound_manager.h"
#include "progression/menu_stats.h"
#include "progression/not_enough_flash.h"
#include "progression/stored_amount.h"
#include "progression/stored_time.h"

namespace {
// The daily item is free again once more than this many whole hours have passed.
constexpr std::int64_t kFreeAfterHours = 10;
constexpr int kFreeGold = 10;
// Where the daily button sits, under the "DAILY ITEM" header.
constexpr engine::Vec2 kDailyButtonPosition{-273.5f, 564.9f};
// The list's height at which the consumables are in view, and the climb to it each frame.
constexpr float kSpecialsHeight = 463;
constexpr float kScrollStep = 10;
constexpr float kBeforeScroll = 0.5f;

void Missing(std::string_view what) { engine::Log::Warn("ShopManager: " + std::string(what) + " is missing"); }
}  // namespace

void ShopManager::Awake() {
  engine::Object* sounds = Find(MenuSceneName::kSoundManager);
  menuSoundsManager = sounds ? sounds->GetComponent<MenuSoundManager>() : nullptr;
  engine::Object* stats = Find(MenuSceneName::kStatsManager);
  menuStats = stats ? stats->GetComponent<MenuStats>() : nullptr;
  if (!menuStats) Missing(MenuSceneName::kStatsManager);
  engine::Object* content = Find(MenuSceneName::kShopContent);
  shopGOContent = content ? content->GetComponent<engine::RectTransform>() : nullptr;
  if (!shopGOContent) Missing(MenuSceneName::kShopContent);
  engine::Transform* box = transform().Find(MenuSceneName::kShopSpeechBoxes);
  speechBoxesShopGO = box ? &box->gameObject() : nullptr;
  // The box has to be looked up before this call, which hides it until an item is pressed.
  ShowConfirmBox(false);

  if (!prefs().HasKey(SaveKeys::kCurrentMoney)) prefs().SetInt(SaveKeys::kCurrentMoney, SaveDefaults::kCurrentMoney);
  moneyAmount = prefs().GetInt(SaveKeys::kCurrentMoney, SaveDefaults::kCurrentMoney);
  engine::Transform* panel = transform().Find(MenuSceneName::kMoneyPanelMapShop);
  moneyPanel = panel ? &panel->gameObject() : nullptr;
  // The count is the panel's second child, hence the test for more than one.
  if (panel != nullptr && panel->childCount() > 1) moneyAmountText = panel->GetChild(1)->gameObject().GetComponent<engine::Text>();
  if (!moneyAmountText) Missing(MenuSceneName::kMoneyPanelMapShop);
  ShowMoney();
  // This creates the daily button under `shopGOContent`, so it can only run once the list has been
  // found.
  CheckTimeoutFreeShopReward();
}

// Gold changes behind the shop (vending rewards, challenges, customising), so each showing of
// the page starts from the stored count.
void ShopManager::OnEnable() {
  moneyAmount = prefs().GetInt(SaveKeys::kCurrentMoney, SaveDefaults::kCurrentMoney);
  ShowMoney();
}

void ShopManager::CheckTimeoutFreeShopReward() {
  freeItemStartTime = StoredTime::Read(prefs(), clock(), SaveKeys::kFreeShopItemTime, StoredTime::WhenAbsent::StoreNow);
  // The test is strict: 10 whole hours still give a paid button, 11 give a free one.
  const bool free = StoredTime::WholeHoursSince(clock(), freeItemStartTime) > kFreeAfterHours;
  SetFirstButton(free ? DailyShopButton::kFree : DailyShopButton::kPaid);
}

// Adds a new button to the list and points `dailyButton` at it. It removes no earlier button, so a
// caller that replaces one has to see to the old one while it still holds the handle.
void ShopManager::SetFirstButton(int freeOrPaid) {
  if (!shopGOContent) {
    Missing("the list for the daily button");
    return;
  }
  engine::Object* copy = Instantiate(ShopButtonOneGO, {kDailyButtonPosition.x, kDailyButtonPosition.y, 0}, {},
                                     &shopGOContent->transform());
  if (copy == nullptr) {
    Missing(MenuSceneName::kDailyShopButton);
    return;
  }
  copy->transform().SetLocalScale({1, 1, 1});
  engine::RectTransform::Of(*copy).anchoredPosition = kDailyButtonPosition;
  dailyButton = copy->GetComponent<DailyShopButton>();
  if (dailyButton) dailyButton->freeOrPaid = freeOrPaid;
}

void ShopManager::ReplaceFirstButton() { SetFirstButton(DailyShopButton::kPaid); }

// Nothing is paid here. The action waits in `actionToDo` until the box is answered, and a value
// without a case in PressConfirmButton just closes the box.
void ShopManager::PressedButton(int action) {
  ShowConfirmBox(true);
  actionToDo = action;
}

void ShopManager::PressedPaidButton(int itemCode) {
  // The index is the daily item's code and the value is the shop's action, so code 2 becomes
  // kBuyBlueCoin, which is 3. Code 0 maps to 0, an action that buys nothing.
  static constexpr int kActionOfItem[] = {0, kBuyTicket, kBuyBlueCoin, kBuyAssist, kBuyShell, kBuyFlask};
  if (itemCode < 0 || itemCode >= static_cast<int>(std::size(kActionOfItem))) {
    engine::Log::Warn("ShopManager: no purchase for daily item " + std::to_string(itemCode));
    return;
  }
  // Set before the box opens, because PressConfirmButton reads it to tell a daily purchase from an
  // ordinary one for the same item.
  buyNewPaidBtn = true;
  PressedButton(kActionOfItem[itemCode]);
}

void ShopManager::PressConfirmButton() {
  ShowConfirmBox(false);
  switch (actionToDo) {
    case kBuyTicket: BuyExamTicket(); break;
    case kBuyBlueCoin: BuyBlueCoin(); break;
    case kBuyAssist: BuyAssistCall(); break;
    case kBuyShell: BuyShell(); break;
    case kBuyFlask: BuyFlask(); break;
    default: break;
  }
  // Ordinary purchases end here and leave the daily button as it is.
  if (!buyNewPaidBtn) return;
  // The daily button is taken by handle, not as the list's twelfth child: whatever else the
  // list holds, the button replaced is the one that was pressed.
  if (dailyButton) {
    // The old button must go before ReplaceFirstButton runs, since that overwrites `dailyButton`
    // and the handle to the old one would be lost.
    Destroy(dailyButton->gameObject());
  } else {
    engine::Log::Warn("ShopManager: the daily button to replace is already gone");
  }
  ReplaceFirstButton();
  buyNewPaidBtn = false;
}

// Clearing the flag matters: left set, the next ordinary purchase would also replace the daily
// button. `actionToDo` can keep its old value because PressedButton overwrites it whenever it
// opens the box.
void ShopManager::PressNoButton() {
  ShowConfirmBox(false);
  buyNewPaidBtn = false;
}

void ShopManager::PressedFreeButton(int itemCode) {
  // The wait for the next free item restarts at this press, in UTC, whichever item is granted.
  prefs().SetString(SaveKeys::kFreeShopItemTime, engine::Clock::Format(clock().UtcNow()));
  if (menuSoundsManager) menuSoundsManager->PlayBoughtItem();
  switch (itemCode) {
    case DailyShopButton::kGold:
      // Gold also refreshes `moneyAmount`, so that UpdateText shows the new total rather than the
      // copy from before the gift.
      moneyAmount = AddToStored(prefs(), SaveKeys::kCurrentMoney, kFreeGold);
      UpdateText();
      break;
    case DailyShopButton::kTicket:
      AddToStored(prefs(), SaveKeys::kExamTickets, 1);
      if (menuStats) menuStats->UpdateTicketText();
      break;
    case DailyShopButton::kBlueCoin: AddToStored(prefs(), SaveKeys::kBlueCoins, 1); break;
    case DailyShopButton::kAssist: AddToStored(prefs(), SaveKeys::kAssistAmount, 1); break;
    case DailyShopButton::kShell: AddToStored(prefs(), SaveKeys::kShieldAmount, 1); break;
    case DailyShopButton::kFlask: AddToStored(prefs(), SaveKeys::kFlaskAmount, 1); break;
    default: break;
  }
  // The successor is a paid button; a free one comes back only through CheckTimeoutFreeShopReward.
  ReplaceFirstButton();
}

void ShopManager::BuyExamTicket() { Buy(ticketPrice, SaveKeys::kExamTickets, true); }
void ShopManager::BuyBlueCoin() { Buy(blueCoinPrice, SaveKeys::kBlueCoins, false); }
void ShopManager::BuyAssistCall() { Buy(assistPrice, SaveKeys::kAssistAmount, false); }
void ShopManager::BuyShell() { Buy(shellPrice, SaveKeys::kShieldAmount, false); }
void ShopManager::BuyFlask() { Buy(flaskPrice, SaveKeys::kFlaskAmount, false); }

// The shop's count is only a copy: it is re-read before it is tested and written, so gold won
// elsewhere in the menu is neither missed nor overwritten.
void ShopManager::Buy(int price, std::string_view key, bool isTicket) {
  moneyAmount = prefs().GetInt(SaveKeys::kCurrentMoney, SaveDefaults::kCurrentMoney);
  // Having exactly the price is enough: 10 gold buys a ticket at 10 and leaves 0. A refusal
  // returns before anything is stored, and the subtraction below cannot take the wallet under zero
  // for a price of zero or more.
  if (moneyAmount < price) {
    StartRoutine(MoneyNotEnoughRedtoBlack());
    if (menuSoundsManager) menuSoundsManager->PlayErrorMachine();
    return;
  }
  if (menuSoundsManager) menuSoundsManager->PlayCashRegister();
  moneyAmount -= price;
  prefs().SetInt(SaveKeys::kCurrentMoney, moneyAmount);
  AddToStored(prefs(), key, 1);
  UpdateText();
  // The wallet's ticket label would otherwise keep the old count until the menu reloads.
  if (isTicket && menuStats) menuStats->UpdateTicketText();
}

// Gold is shown in two places, the shop's own panel and the menu's wallet, and both need
// refreshing after a change. ShowMoney alone covers only the first.
void ShopManager::UpdateText() {
  ShowMoney();
  if (menuStats) menuStats->UpdateMoneyText();
}

void ShopManager::ShowMoney() {
  if (moneyAmountText) moneyAmountText->text = std::to_string(moneyAmount);
}

void ShopManager::ShowConfirmBox(bool show) {
  if (speechBoxesShopGO) {
    speechBoxesShopGO->SetActive(show);
  } else {
    Missing(MenuSceneName::kShopSpeechBoxes);
  }
}

engine::Routine ShopManager::MoneyNotEnoughRedtoBlack() { return NotEnoughRedtoBlack(moneyAmountText); }

void ShopManager::ScrollUpToSpecials() { StartRoutine(ScrollUpToSpecialsCor()); }

engine::Routine ShopManager::ScrollUpToSpecialsCor() {
  co_await engine::Wait(kBeforeScroll);
  // The list is tested again after every suspended frame, as it may be gone by then. From 0 the
  // climb takes 47 steps and ends at 470, the first multiple of 10 not below 463. The step is per
  // frame, so the speed follows the frame rate.
  while (shopGOContent && shopGOContent->anchoredPosition.y < kSpecialsHeight) {
    shopGOContent->anchoredPosition.y += kScrollStep;
    co_await engine::NextFrame();
  }
}
