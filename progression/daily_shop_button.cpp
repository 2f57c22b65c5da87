/*
 * Sets up a shop button with one randomly drawn reward and hands that reward's code to the shop
 * when pressed. Start finds the button's parts, marks it free or paid, then has RandomizeItem
 * build the loot list from kDailyRows and draw a slug. ShowItem turns the slug back into its row,
 * fills the button and stores the code in buttonPressType, which PressButton sends on. freeOrPaid
 * must be set before Start, since it affects the look, the price and the rows allowed in the draw.
 */
#include "progression/daily_shop_button.h"

#include <array>
#include <string>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/weighted_draw.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/shop_manager.h"

namespace {
// Says when a row may enter the draw: on every button, on free ones alone, or once the named
// skill's saved level is above 0.
enum class Gate { Always, FreeOnly, Assist, Shell, Flask };

struct DailyRow {
  std::string_view slug;
  int weight;
  Gate gate;
  int itemCode;
  std::string_view text;
  std::string_view price;  // on a paid button
};

// The slug links a drawn item back to its row, so each must stay unique. Coins need no price, as
// their gate keeps them off paid buttons.
constexpr std::array<DailyRow, 6> kDailyRows = {{
    {"examTicket", 10, Gate::Always, DailyShopButton::kTicket, "+1 EXAM TICKET", "10"},
    {"blueCoin", 10, Gate::Always, DailyShopButton::kBlueCoin, "+1 BLUE COIN", "20"},
    {"money", 10, Gate::FreeOnly, DailyShopButton::kGold, "+10 COINS", ""},
    {"assist", 15, Gate::Assist, DailyShopButton::kAssist, "+1 ASSIST", "10"},
    {"shell", 15, Gate::Shell, DailyShopButton::kShell, "+1 SHELL", "10"},
    {"flask", 15, Gate::Flask, DailyShopButton::kFlask, "+1 FLASK", "10"},
}};
constexpr std::string_view kUndrawn = "TYPE";
constexpr std::string_view kFreePrice = "FREE";
}  // namespace

void DailyShopButton::Start() {
  FindParts();
  if (descriptionText) descriptionText->text = std::string(kUndrawn);
  // Any value other than kFree counts as paid, which keeps the sprite index at 0 or 1.
  const int look = freeOrPaid == kFree ? kFree : kPaid;
  if (freeOrPaid == kFree && moneyAmountText) moneyAmountText->text = std::string(kFreePrice);
  if (buttonImage && look < static_cast<int>(buttonSprites.size())) buttonImage->sprite = buttonSprites[static_cast<std::size_t>(look)];
  RandomizeItem();
}

// Parts are found by child order: 0 is the picture, 1 the description, and the first child of 2
// the price. Reordering the template breaks this.
void DailyShopButton::FindParts() {
  engine::Object* shop = Find(MenuSceneName::kEmptyGOShop);
  shopManager = shop ? shop->GetComponent<ShopManager>() : nullptr;
  if (!shopManager) engine::Log::Warn("DailyShopButton: EmptyGOShop is missing");
  buttonImage = GetComponent<engine::Image>();
  const engine::Transform& self = transform();
  if (self.childCount() > 0) contentImage = self.GetChild(0)->gameObject().GetComponent<engine::Image>();
  if (self.childCount() > 1) descriptionText = self.GetChild(1)->gameObject().GetComponent<engine::Text>();
  if (self.childCount() > 2 && self.GetChild(2)->childCount() > 0) {
    moneyAmountText = self.GetChild(2)->GetChild(0)->gameObject().GetComponent<engine::Text>();
  }
  if (!contentImage || !descriptionText || !moneyAmountText) engine::Log::Warn("DailyShopButton: a child of the template is missing");
}

// A missing level is also written as 0, so the key exists after the first read.
int DailyShopButton::ReadLevel(std::string_view key) {
  if (!prefs().HasKey(key)) prefs().SetInt(key, 0);
  return prefs().GetInt(key, 0);
}

void DailyShopButton::RandomizeItem() {
  flaskStatus = ReadLevel(SaveKeys::kFlaskLevel);
  shellStatus = ReadLevel(SaveKeys::kShieldLevel);
  assistStatus = ReadLevel(SaveKeys::kAssistLevel);
  // Emptied along with the total so that a repeated call does not add the rows twice.
  loot.clear();
  totalWeight = 0;
  // The total must match the rows kept. A free button with just the assist skill owned gets 10 +
  // 10 + 10 + 15 = 45; a paid one with no skills gets 10 + 10 = 20.
  for (const DailyRow& row : kDailyRows) {
    const bool present = row.gate == Gate::Always || (row.gate == Gate::FreeOnly && freeOrPaid == kFree) ||
                         (row.gate == Gate::Assist && assistStatus > 0) || (row.gate == Gate::Shell && shellStatus > 0) ||
                         (row.gate == Gate::Flask && flaskStatus > 0);
    if (!present) continue;
    loot.push_back({std::string(row.slug), row.weight});
    totalWeight += row.weight;
  }
  engine::Log::Info("tot weight? " + std::to_string(totalWeight));
  ShowItem(ReturnDrop());
}

std::string DailyShopButton::ReturnDrop() { return WeightedDraw(random(), loot, totalWeight); }

// An unknown slug changes nothing, so buttonPressType keeps its earlier value, -1 at first.
void DailyShopButton::ShowItem(std::string_view slug) {
  for (const DailyRow& row : kDailyRows) {
    if (row.slug != slug) continue;
    if (descriptionText) descriptionText->text = std::string(row.text);
    // A free button keeps the price label Start gave it.
    if (freeOrPaid != kFree && moneyAmountText) moneyAmountText->text = std::string(row.price);
    if (contentImage && row.itemCode < static_cast<int>(rewardSprites.size())) {
      contentImage->sprite = rewardSprites[static_cast<std::size_t>(row.itemCode)];
    }
    buttonPressType = row.itemCode;
    return;
  }
}

void DailyShopButton::PressButton() {
  // A taken free item lingers until the frame ends; a second tap on it in that frame gets nothing.
  if (gameObject().destroyPending()) return;
  if (!shopManager) {
    engine::Log::Warn("DailyShopButton: pressed with no shop");
    return;
  }
  if (freeOrPaid != kFree) {
    shopManager->PressedPaidButton(buttonPressType);
    return;
  }
  shopManager->PressedFreeButton(buttonPressType);
  Destroy(gameObject());
}
