/*
 * Creates and refills the nine-slot chest machine and keeps its images and lights in step with
 * rewardStatus, a nine-digit number whose leftmost digit is slot 0. Awake finds the scene parts,
 * restores the stored number and checks whether a coin may go in. SetNewRewards draws a new set of
 * chests, then ends on the same path as a load: SetExcistingRewards rebuilds rewardsList2, the
 * lights and the images from the number. A play takes its chest from rewardsList2 and marks the
 * slot through ChangeNthDigitInString, which saves at once. With no chest left,
 * CheckRewardsInVending shows the countdown until a refill.
 */
#include "progression/vending_machine.h"

#include <string>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/count_down_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/menu_stats.h"

namespace {
// A full machine: four commons, three rares and two epics, whose tiers sum to this budget.
constexpr int kCommonChests = 4;
constexpr int kRareChests = 3;
constexpr int kEpicChests = 2;
constexpr int kTierBudget = 16;
constexpr int kCommon = 1;
constexpr int kRare = 2;
constexpr int kEpic = 3;
constexpr int kSmallestFull = 100000000;  // the smallest nine-digit value
constexpr int kTierSum = kCommon + kRare + kEpic;
constexpr engine::Color kGreen{0, 1, 0, 1};

// Slot 0 is the leftmost digit: slot 0 gives 100000000, slot 2 gives 1000000 and slot 8 gives 1.
int PlaceValue(int slot) {
  int p = 1;
  for (int i = slot; i < VendingMachine::kSlots - 1; ++i) p *= 10;
  return p;
}

// Both 4 (taken) and 0 fail, so such a slot gets a white light and a hidden image.
bool IsChest(int digit) { return digit >= kCommon && digit <= kEpic; }

void Missing(std::string_view what) { engine::Log::Warn("VendingMachine: " + std::string(what) + " is missing"); }
}  // namespace

void VendingMachine::Awake() {
  FindParts();
  SetAllLights();
  rewardsList2.clear();
  if (countDownPanel) countDownPanel->SetActive(false);
  // Must run before LoadSlots: a first run refills there, and ReturnRewardsToPosition can only
  // restore positions already recorded.
  SetRewardPositions();
  LoadSlots();
  if (CountDownManager* clock = countDown()) clock->CheckTimeOutOnVending();
  // Copied after the clock's call, so the text matches whatever rewardStatus holds by then.
  stringRewards = std::to_string(rewardStatus);
  blueCoins = prefs().GetInt(SaveKeys::kBlueCoins, SaveDefaults::kBlueCoins);
  prefs().SetInt(SaveKeys::kBlueCoins, blueCoins);
  ShowCoins();
  // On a first run SetNewRewards has already made this check, but with blueCoins still 0; only
  // here can stored coins open the gate.
  CheckRewardsInVending();
  if (engine::Object* panel = Find(MenuSceneName::kVendingPanel)) {
    panel->SetActive(false);
  } else {
    Missing(MenuSceneName::kVendingPanel);
  }
  if (!prefs().HasKey(SaveKeys::kVendingGinseng)) prefs().SetInt(SaveKeys::kVendingGinseng, 0);
  ginsengFromVending = prefs().GetInt(SaveKeys::kVendingGinseng, 0);
  shells = prefs().GetInt(SaveKeys::kShieldAmount, 0);
  assistCalls = prefs().GetInt(SaveKeys::kAssistAmount, 0);
  flasks = prefs().GetInt(SaveKeys::kFlaskAmount, 0);
}

void VendingMachine::FindParts() {
  engine::Object* stats = Find(MenuSceneName::kStatsManager);
  menuStatsManager = stats ? stats->GetComponent<MenuStats>() : nullptr;
  if (!menuStatsManager) Missing(MenuSceneName::kStatsManager);
  vendingAnim = GetComponent<engine::Animator>();
  if (engine::Object* chest = Find(MenuSceneName::kChest)) {
    chestAnim = chest->GetComponent<engine::Animator>();
    chestExitBtn = chest->GetComponentInChildren<engine::Button>(true);
  } else {
    Missing(MenuSceneName::kChest);
  }
  engine::Object* sounds = Find(MenuSceneName::kSoundManager);
  menuSoundManager = sounds ? sounds->GetComponent<MenuSoundManager>() : nullptr;
  countDownPanel = Find(MenuSceneName::kCountDownPanel);
  if (!countDownPanel) Missing(MenuSceneName::kCountDownPanel);

  rewardsPrime = Find(MenuSceneName::kRewardsPrime);
  // Three entries exist even when displays are missing, so an index stays valid and users test the
  // refs inside. A display with fewer than two children keeps its root but has no icon or label.
  rewardFromChest.assign(3, {});
  for (int i = 0; rewardsPrime && i < 3 && i < rewardsPrime->transform().childCount(); ++i) {
    engine::Transform& display = *rewardsPrime->transform().GetChild(i);
    RewardDisplay& slot = rewardFromChest[static_cast<std::size_t>(i)];
    slot.root = display.gameObject();
    if (display.childCount() > 1) {
      slot.icon = display.GetChild(0)->gameObject().GetComponent<engine::Image>();
      slot.label = display.GetChild(1)->gameObject().GetComponent<engine::Text>();
    }
  }
  if (!rewardsPrime || rewardsPrime->transform().childCount() < 3) Missing("a reward display of RewardsPrime");

  // Slots and lights are ours: looked up under this object, so a stray name elsewhere cannot answer.
  engine::Transform* holder = transform().Find(MenuSceneName::kRewardsHolder);
  rewardHolder = holder ? &holder->gameObject() : nullptr;
  engine::Transform* lights = transform().Find(MenuSceneName::kLights);
  // Filled with nulls first so that an index is always a slot number; a missing image leaves a gap
  // instead of shifting its neighbours.
  rewardsGO.assign(kSlots, nullptr);
  allLights.assign(kSlots, nullptr);
  for (int i = 0; i < kSlots; ++i) {
    if (holder && i < holder->childCount()) rewardsGO[static_cast<std::size_t>(i)] = holder->GetChild(i)->gameObject().GetComponent<engine::Image>();
    if (lights && i < lights->childCount()) allLights[static_cast<std::size_t>(i)] = lights->GetChild(i)->gameObject().GetComponent<engine::Image>();
  }
  if (!holder || holder->childCount() < kSlots) Missing("a chest image of rewardsHolder");
  if (!lights || lights->childCount() < kSlots) Missing("a light of lights");
  if (rewardSprites.size() < 3) Missing("a chest sprite");

  if (engine::Object* coins = Find(MenuSceneName::kBlueCoinsCount)) blueCoinsAmountTxt = coins->GetComponent<engine::Text>();
  if (!blueCoinsAmountTxt) Missing(MenuSceneName::kBlueCoinsCount);
  if (engine::Object* exit = Find(MenuSceneName::kExitVendingBtn)) exitVendingPanelBtn = exit->GetComponent<engine::Button>();
  if (!exitVendingPanelBtn) Missing(MenuSceneName::kExitVendingBtn);
}

void VendingMachine::LoadSlots() {
  if (!prefs().HasKey(SaveKeys::kRewardStatus)) {
    // A placeholder only: SetNewRewards overwrites it with the drawn nine digits before this
    // function returns.
    prefs().SetInt(SaveKeys::kRewardStatus, 0);
    SetNewRewards();
    return;
  }
  int stored = prefs().GetInt(SaveKeys::kRewardStatus, kEmpty);
  CleanStoredStatus(stored);
  rewardStatus = stored;
  prefs().SetInt(SaveKeys::kRewardStatus, rewardStatus);
  SetExcistingRewards(rewardStatus);
}

// Every slot's digit indexes the chest sprites, so a stored value must be nine digits 1..4. A
// slot we cannot read counts as taken: that can cost a chest but never hands out a free refill.
void VendingMachine::CleanStoredStatus(int& value) const {
  if (value < kSmallestFull || value > 999999999) {
    engine::Log::Warn("VendingMachine: RewardStatus " + std::to_string(value) + " is not nine digits; every slot taken");
    value = kEmpty;
    return;
  }
  // Rebuilt from the leftmost digit down, so slots keep their places: 123056789 becomes 123444444,
  // the 0 and the digits above 4 turning into 4.
  int cleaned = 0;
  for (int n = kSlots - 1; n >= 0; --n) {
    const int digit = NthDigit(value, n);
    cleaned = cleaned * 10 + ((digit >= kCommon && digit <= kTaken) ? digit : kTaken);
  }
  if (cleaned != value) {
    engine::Log::Warn("VendingMachine: RewardStatus " + std::to_string(value) + " has digits outside 1..4; read as " +
                      std::to_string(cleaned));
  }
  value = cleaned;
}

void VendingMachine::SetNewRewards() {
  SetAllLights("green");
  rewardsList2.clear();
  // DrawTier adds each digit to this number and counts slots and used-up tiers from 0, so all of
  // this must be reset before SetIndexes runs.
  rewardStatus = 0;
  indexToSet = 0;
  exceptionIndex = 0;
  exceptions = {0, 0};
  engine::Log::Info("except length: " + std::to_string(exceptions.size()));
  startingCommonAmnt = kCommonChests;
  startingRareAmnt = kRareChests;
  startingEpicAmnt = kEpicChests;
  SetIndexes(kTierBudget, 0, 0);
  prefs().SetInt(SaveKeys::kRewardStatus, rewardStatus);
  SetExcistingRewards(rewardStatus);
  stringRewards = std::to_string(rewardStatus);
  // Chests that fell during plays were moved down and hidden; SetExcistingRewards shows them
  // again, and this puts them back in their slots.
  ReturnRewardsToPosition();
  CheckRewardsInVending();
  Trigger(vendingAnim, VendingTrigger::kExit);
  if (CountDownManager* clock = countDown()) {
    clock->SetNewValues();
  } else {
    Missing(MenuSceneName::kCountDownPanel);
  }
  ShowCountDown(false);
}

// Each pass either places one chest or rules out one tier. With full stock the budget reaches 0
// just as the ninth slot is filled.
void VendingMachine::SetIndexes(int i, int exception1, int exception2) {
  int budget = i;
  int e1 = exception1;
  int e2 = exception2;
  // Bounded by the slots too: a budget left over must not write a tenth digit.
  while (budget >= 1 && indexToSet < kSlots) {
    const int before = indexToSet;
    DrawTier(budget, e1, e2);
    // Placing nothing is normal while a tier is being ruled out (exceptionIndex 1 or 2). Above 2
    // all three tiers are used up, the budget can no longer shrink and the loop would never end.
    if (indexToSet == before && exceptionIndex > 2) {
      engine::Log::Warn("VendingMachine: no tier left to place; the refill stops");
      return;
    }
  }
}

// Draws among the tiers not yet ruled out. If the drawn tier has no stock, it is recorded as an
// exception and nothing is placed; the caller's loop then draws again from a smaller choice.
void VendingMachine::DrawTier(int& budget, int& exception1, int& exception2) {
  int tier = 0;
  if (exceptionIndex == 0) {
    tier = random().Range(kCommon, kEpic + 1);
  } else if (exceptionIndex == 1) {
    // Draws 1 or 2, then steps over the ruled-out tier: with exception1 = 2, a 1 stays 1 and a 2
    // becomes 3.
    tier = random().Range(1, 3);
    if (tier >= exception1) ++tier;
  } else {
    // Two tiers are out, so the third is what remains of the sum: with 1 and 3 ruled out, 6 - 1 -
    // 3 = 2.
    tier = kTierSum - exception1 - exception2;
  }
  int* left = ChestsLeftOf(tier);
  if (left != nullptr && *left > 0) {
    --*left;
    ShowChest(indexToSet, tier);
    // A rare chest in slot 2 adds 2 * 1000000. Each slot is added once, so digits never carry into
    // each other.
    rewardStatus += tier * PlaceValue(indexToSet);
    ++indexToSet;
    budget -= tier;
    return;
  }
  if (exceptionIndex < 2) {
    exceptions[static_cast<std::size_t>(exceptionIndex)] = tier;
    (exceptionIndex == 0 ? exception1 : exception2) = tier;
  }
  ++exceptionIndex;
}

// Returns the counter itself, not a copy, so DrawTier can take a chest from stock through the
// pointer.
int* VendingMachine::ChestsLeftOf(int tier) {
  if (tier == kCommon) return &startingCommonAmnt;
  if (tier == kRare) return &startingRareAmnt;
  if (tier == kEpic) return &startingEpicAmnt;
  return nullptr;
}

// Changes the sprite only; SwitchRewards decides whether the image is visible.
void VendingMachine::ShowChest(int slot, int tier) {
  if (slot < 0 || slot >= static_cast<int>(rewardsGO.size())) return;
  engine::Image* image = rewardsGO[static_cast<std::size_t>(slot)].get();
  if (image == nullptr) return;
  if (tier >= 1 && tier <= static_cast<int>(rewardSprites.size())) {
    image->sprite = rewardSprites[static_cast<std::size_t>(tier - 1)];
  }
}

// Peels digits from the left: 312444444 gives 3 for slot 0, leaving 12444444, then 1 for slot 1,
// then 2 for slot 2. The value must have at most nine digits, or the first quotient is no longer
// one digit.
void VendingMachine::SetExcistingRewards(int value) {
  rewardsList2.clear();
  for (int s = 0; s < kSlots; ++s) {
    const int p = PlaceValue(s);
    const int d = value / p;
    value -= d * p;
    if (IsChest(d)) {
      SetLightColor(s, kGreen);
      rewardsList2.push_back({d, s});
    } else {
      SetLightColor(s, engine::Color::white());
    }
  }
  // Reads rewardStatus, not the argument, so callers must pass the current status or images and
  // lights will disagree.
  SwitchRewards(true);
}

// Recolours without touching rewardsList2 or the images, which lets a play restore the lights
// after its red phase.
void VendingMachine::SetLights(int value) {
  for (int s = 0; s < kSlots; ++s) {
    SetLightColor(s, IsChest(NthDigit(value, kSlots - 1 - s)) ? kGreen : engine::Color::white());
  }
}

void VendingMachine::SetAllLights() { SetAllLights("white"); }

void VendingMachine::SetAllLights(std::string_view colour) {
  engine::Color color;
  if (colour == "white") {
    color = engine::Color::white();
  } else if (colour == "green") {
    color = kGreen;
  } else if (colour == "red") {
    color = engine::Color::red();
  } else {
    // An unknown colour name leaves the lights as they are.
    return;
  }
  for (int s = 0; s < kSlots; ++s) SetLightColor(s, color);
}

// A taken slot is hidden whatever turnTo says; the flag only affects slots that still hold a
// chest.
void VendingMachine::SwitchRewards(bool turnTo) {
  for (int s = 0; s < kSlots && s < static_cast<int>(rewardsGO.size()); ++s) {
    engine::Image* image = rewardsGO[static_cast<std::size_t>(s)].get();
    if (image == nullptr) continue;
    const int d = NthDigit(rewardStatus, kSlots - 1 - s);
    if (IsChest(d)) {
      image->gameObject().SetActive(turnTo);
      ShowChest(s, d);
    } else {
      image->gameObject().SetActive(false);
    }
  }
}

void VendingMachine::CheckRewardsInVending() {
  if (rewardStatus != kEmpty) {
    // Only ever opens the gate; with no coins the flag keeps its earlier value.
    if (blueCoins >= 1) ableToInsertCoin = true;
    return;
  }
  engine::Log::Info("EMPTY");
  ableToInsertCoin = false;
  Trigger(vendingAnim, VendingTrigger::kRepairing);
  // Shown before the clock's call: a refill inside that call hides the panel through
  // SetNewRewards, and showing it afterwards would undo that.
  ShowCountDown(true);
  if (CountDownManager* clock = countDown()) clock->UpdateRepairTimer();
  // The repair may have ended inside that call (more than eight hours since it started) and
  // refilled the machine: then its fresh lights stay green and the repair look is withdrawn.
  if (rewardStatus == kEmpty) {
    SetAllLights("red");
  } else if (vendingAnim) {
    vendingAnim->ResetTrigger(VendingTrigger::kRepairing);
  }
}

// Counts from the right, n = 0 being the units, so slot s is digit kSlots - 1 - s: for 123444444,
// n = 8 gives 1, slot 0.
int VendingMachine::NthDigit(int x, int n) {
  for (int i = 0; i < n; ++i) x /= 10;
  return x % 10;
}

// Here n is the slot itself, counted from the left, unlike in NthDigit: slot 1 of 123123112 gives
// 143123112.
void VendingMachine::ChangeNthDigitInString(int n) {
  // Only the length is checked, so code that changes rewardStatus must also renew stringRewards,
  // or an old nine-digit text would overwrite the new status below.
  if (stringRewards.size() != static_cast<std::size_t>(kSlots)) stringRewards = std::to_string(rewardStatus);
  if (n < 0 || n >= kSlots || stringRewards.size() != static_cast<std::size_t>(kSlots)) {
    engine::Log::Warn("VendingMachine: slot " + std::to_string(n) + " cannot be marked taken");
    return;
  }
  stringRewards[static_cast<std::size_t>(n)] = static_cast<char>('0' + kTaken);
  // Nine digits always fit an int, so the conversion cannot overflow.
  rewardStatus = std::stoi(stringRewards);
  prefs().SetInt(SaveKeys::kRewardStatus, rewardStatus);
}

// Relies on digits being 1 to 4, since a 0 would count as a chest: 143444444 gives 2.
int VendingMachine::AmountActiveRewards() const {
  int count = 0;
  for (int n = 0; n < kSlots; ++n) count += NthDigit(rewardStatus, n) < kTaken ? 1 : 0;
  return count;
}

// Keeps one entry per image, null ones included, so both lists share the slot index.
void VendingMachine::SetRewardPositions() {
  rewardPos.assign(rewardsGO.size(), {});
  for (std::size_t i = 0; i < rewardsGO.size(); ++i) {
    if (rewardsGO[i]) rewardPos[i] = rewardsGO[i]->rectTransform().anchoredPosition;
  }
}

void VendingMachine::ReturnRewardsToPosition() {
  for (std::size_t i = 0; i < rewardsGO.size() && i < rewardPos.size(); ++i) {
    if (rewardsGO[i]) rewardsGO[i]->rectTransform().anchoredPosition = rewardPos[i];
  }
}

// Null when the panel or its component is absent, so callers test the result before use.
CountDownManager* VendingMachine::countDown() const {
  return countDownPanel ? countDownPanel->GetComponent<CountDownManager>() : nullptr;
}

void VendingMachine::SetLightColor(int light, engine::Color color) {
  if (light < 0 || light >= static_cast<int>(allLights.size())) return;
  if (engine::Image* image = allLights[static_cast<std::size_t>(light)].get()) image->color = color;
}

void VendingMachine::ShowCountDown(bool show) {
  if (countDownPanel) countDownPanel->SetActive(show);
}

// A missing animator is skipped, so the game logic goes on without its animation.
void VendingMachine::Trigger(const engine::Ref<engine::Animator>& animator, std::string_view trigger) {
  if (animator) animator->SetTrigger(trigger);
}
