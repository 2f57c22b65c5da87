// The customise menu's purchase tab: filling it for an item or the reset question, CONFIRM and
// CLOSE, and its slides.
#include <algorithm>
#include <charconv>
#include <string>

#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/customize_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/not_enough_flash.h"
#include "progression/ownership_digits.h"

namespace {
// These titles tell the player what CONFIRM will do; FillTab sets the title and the matching
// action together, so change them as a pair.
constexpr const char* kEquippedTitle = "EQUIPPED";
constexpr const char* kEquipTitle = "EQUIP ?";
constexpr const char* kPurchaseTitle = "PURCHASE ?";
constexpr float kAfterSlideOut = 0.1f;
constexpr float kAfterSlideIn = 0.2f;

void Warn(const std::string& line) { engine::Log::Warn("CustomizeManager: " + line); }

// Page buttons count from 1. The callers use i - 1 as an array index, so 0 or last + 1 has to stop
// here.
bool InRange(int i, int last, const char* what) {
  if (i >= 1 && i <= last) return true;
  Warn(std::string(what) + " " + std::to_string(i) + " is not on the page");
  return false;
}

// The whole text must be one non-negative int. "250" gives 250; "1,000" stops at the comma, so end
// falls short and the result is 0. Empty, negative and overflowing texts also give 0.
int ParsePrice(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    engine::Log::Info("CustomizeManager: price \"" + text + "\" reads as 0");
    return 0;
  }
  return value;
}
}  // namespace

void CustomizeManager::SetSlideOutInformation(const std::string& title, const std::string& description,
                                              const std::string& amount) {
  if (purchaseOrEquipTxt) purchaseOrEquipTxt->text = title;
  if (descriptionTxt) descriptionTxt->text = description;
  if (amountToPurchaseTxt) amountToPurchaseTxt->text = amount;
}

// The ownership digit decides both the wording and what CONFIRM does next. The price is the text
// shown, while priceValue is the number kept in currentMoneyToBuy. The item id is stored for
// equipping or buying alone, since CONFIRM on an equipped item just closes the tab. A digit
// outside the four handled here leaves the previous text and action standing.
void CustomizeManager::FillTab(int digit, const std::string& description, const std::string& price, int itemId,
                               int priceValue) {
  namespace Digit = OwnershipDigits;
  if (digit == Digit::kEquipped || digit == Digit::kSecondSlot) {
    SetSlideOutInformation(kEquippedTitle, description, "");
    currentTabAction = kActionEquipped;
  } else if (digit == Digit::kOwned) {
    SetSlideOutInformation(kEquipTitle, description, "");
    currentTabAction = kActionEquip;
    currentCostumePowerupToEquipBuy = itemId;
  } else if (digit == Digit::kNotOwned) {
    SetSlideOutInformation(kPurchaseTitle, description, price);
    currentTabAction = kActionPurchase;
    currentCostumePowerupToEquipBuy = itemId;
    currentMoneyToBuy = priceValue;
  }
}

// The button number i counts from 1 but SetCurrentHead takes an index from 0, so button 3 selects
// head 2. The tab still gets the button number.
void CustomizeManager::PressHeadButton(int i) {
  if (!InRange(i, kHeads - 1, "head")) return;  // the green mask has no button
  SetCurrentHead(i - 1);
  SlideHeadTab(i);
}

void CustomizeManager::PressBaseButton(int i) {
  if (!InRange(i, kBases, "outfit")) return;
  SetCurrentBase(i - 1);
  SlideBaseTab(i);
}

void CustomizeManager::PressPowerupButton(int i) {
  if (!InRange(i, kPowerups, "power-up")) return;
  SlidePowerupTab(i);
}

// Expects i to be checked already, as PressHeadButton does: i - 1 indexes headStatusAr directly.
// The 1 passed to ReturnAllItemsIndex picks the heads; outfits pass 2 and power-ups 3.
void CustomizeManager::SlideHeadTab(int i) {
  StartSlideOut(kItemSlideUnits);
  FillTab(headStatusAr[static_cast<std::size_t>(i - 1)], ReturnHeadDescription(i), std::to_string(kMaskPrice),
          ReturnAllItemsIndex(1, i), kMaskPrice);
}

void CustomizeManager::SlideBaseTab(int i) {
  StartSlideOut(kItemSlideUnits);
  FillTab(baseStatusAr[static_cast<std::size_t>(i - 1)], ReturnBaseDescription(i), std::to_string(kDarkBasePrice),
          ReturnAllItemsIndex(2, i), kDarkBasePrice);
}

// Power-up prices come as text, unlike the constants for heads and outfits. The text is parsed
// just for an item not yet owned, because FillTab ignores priceValue in its other states.
void CustomizeManager::SlidePowerupTab(int n) {
  StartSlideOut(kItemSlideUnits);
  const std::string price = ReturnPowerupMoneyAmount(n);
  const int digit = powerUpStatusAr[static_cast<std::size_t>(n - 1)];
  FillTab(digit, ReturnPowerupDescription(n), price, ReturnAllItemsIndex(3, n),
          digit == OwnershipDigits::kNotOwned ? ParsePrice(price) : 0);
}

// The action set here routes CONFIRM to ResetSkills and makes StartSlideIn choose the reset
// variant of the slide back.
void CustomizeManager::SetResetSkillsInformation() {
  currentTabAction = kActionResetSkills;
  SetSlideOutInformation("RESET SKILLS?",
                         "GET BACK ALL YOUR SKILL POINTS TO RESPEND THE WAY YOU WISH AT THE COST OF A PRICE",
                         std::to_string(kResetPrice));
}

void CustomizeManager::SlideOutForResetSkills() {
  SetResetSkillsInformation();
  StartSlideOut(kResetSlideUnits);
}

// Slot 1 can be chosen at any time; slot 2 is silently ignored while powerupLockBl is false. The
// chosen slot is recorded before its glow starts.
void CustomizeManager::SwitchPowerup(int i) {
  if (i == 1) {
    currentPowerupToEquip = 1;
    StartRoutine(PreviewTopPowerup());
  } else if (i == 2) {
    if (!powerupLockBl) return;
    currentPowerupToEquip = 2;
    StartRoutine(PreviewBotPowerup());
  } else {
    Warn("no power-up slot " + std::to_string(i));
  }
}

void CustomizeManager::PressedHead(int /*costumeIndex*/) { StartRoutine(PreviewHeadCostume()); }
void CustomizeManager::PressedBase(int /*costumeIndex*/) { StartRoutine(PreviewBaseCostume()); }

// Acts on whatever currentTabAction was last set by FillTab or SetResetSkillsInformation, so those
// must run before the tab is offered to the player.
void CustomizeManager::ConfirmButton() {
  switch (currentTabAction) {
    case kActionEquip:
      if (menuSoundManager) menuSoundManager->PlayEquipItemSound();
      // Equipped once: a second CONFIRM while the tab slides in only closes it.
      currentTabAction = kActionEquipped;
      EquipItem(currentCostumePowerupToEquipBuy);
      break;
    case kActionPurchase:
      Purchase();
      break;
    case kActionResetSkills:
      ResetSkills();
      break;
    // kActionEquipped lands here, including the one set by the equip case above, so a repeated
    // CONFIRM goes on to close the tab.
    default:
      engine::Log::Info("CustomizeManager: already equipped");
      ClosePurchaseTabButton();
      break;
  }
}

// The equipped costume is refreshed even when the tab is already in; the slide alone depends on
// tabIsOut.
void CustomizeManager::ClosePurchaseTabButton() {
  UpdateEquippedCostume();
  if (tabIsOut) StartSlideIn();
}

// ---- Slides ----
// Each slide moves toward a fixed place (the rest x, or 10 or 8 units right of it), so no mix of
// item and reset slides can leave the tab off its marks, and a slide that moves the tab first
// stops the one moving it the other way.

void CustomizeManager::StartSlideOut(int units) {
  // Read before the routine starts, because SlideOutBy sets tabIsOut itself. A request made while
  // the tab is out merely waits, and storing its handle would lose the moving slide that SlideBack
  // has to stop.
  const bool moves = !tabIsOut;
  engine::RoutineHandle handle = StartRoutine(units == kResetSlideUnits ? SlideOutTab2() : SlideOutTab());
  if (moves) slideOut_ = handle;
}

void CustomizeManager::StartSlideIn() {
  const bool reset = currentTabAction == kActionResetSkills;
  slideIn_ = StartRoutine(reset ? SlideOutIn2() : SlideOutIn());
}

// Moves the tab one step and tells whether it has arrived. The min and max clamp the last step to
// x itself, so the exact float comparison holds: with a step of 5, going from 12 to 15 gives
// min(17, 15) = 15. A missing tab counts as arrived, which lets the waiting loops end.
bool CustomizeManager::StepToward(float x) {
  if (!purchaseSlideOut) return true;
  engine::RectTransform& tab = engine::RectTransform::Of(*purchaseSlideOut);
  const float at = tab.anchoredPosition.x;
  if (at == x) return true;
  tab.anchoredPosition.x = x > at ? std::min(at + kSlideUnit, x) : std::max(at - kSlideUnit, x);
  return tab.anchoredPosition.x == x;
}

engine::Routine CustomizeManager::SlideOutBy(int units) {
  if (tabIsOut) {
    co_await engine::Wait(kAfterSlideOut);
    co_return;
  }
  // Set before the first step, so a second request during the slide takes the waiting branch above
  // and does not move the tab twice as fast.
  tabIsOut = true;
  StopRoutine(slideIn_);
  while (!StepToward(restX_ + kSlideUnit * static_cast<float>(units))) co_await engine::NextFrame();
  co_await engine::Wait(kAfterSlideOut);
}

// Stops an unfinished slide out, then an earlier slide back, so that one routine moves the tab.
// This relies on the body starting before StartRoutine returns, while slideIn_ still names the
// earlier slide.
engine::Routine CustomizeManager::SlideBack() {
  StopRoutine(slideOut_);
  StopRoutine(slideIn_);
  while (!StepToward(restX_)) co_await engine::NextFrame();
  co_await engine::Wait(kAfterSlideIn);
  // Cleared last: the tab counts as out through the whole slide back and the pause after it.
  tabIsOut = false;
}

engine::Routine CustomizeManager::SlideOutTab() { return SlideOutBy(kItemSlideUnits); }
engine::Routine CustomizeManager::SlideOutTab2() { return SlideOutBy(kResetSlideUnits); }
// The item's and the reset question's slides back both land on the rest place.
engine::Routine CustomizeManager::SlideOutIn() { return SlideBack(); }
engine::Routine CustomizeManager::SlideOutIn2() { return SlideBack(); }

engine::Routine CustomizeManager::MoneyNotEnoughRedtoBlack() { co_await NotEnoughRedtoBlack(amountToPurchaseTxt); }

// Hiding the page stops its routines mid-way: put the tab back at rest and forget the shines, so
// the page opens clean next time.
void CustomizeManager::OnDisable() {
  // A shine stopped halfway never reaches the line that clears its own flag, and a flag left true
  // would make SelectedAnimationShine refuse that overlay from then on.
  shining_.fill(false);
  changingColor = false;
  if (!tabIsOut) return;
  tabIsOut = false;
  if (purchaseSlideOut) engine::RectTransform::Of(*purchaseSlideOut).anchoredPosition.x = restX_;
}
