// A play of the vending machine: the coin, the chest and its rewards.
//
// The press settles the whole play in its own frame (coin spent, chest drawn, slot taken, rewards
// credited), and everything after it only shows what happened: a phone may end the app at any
// moment of the four-second show, and the player must keep what the coin bought.
#include <cmath>
#include <string>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/count_down_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/not_enough_flash.h"
#include "progression/vending_machine.h"

namespace {
// The play's beats, in scaled seconds after the press.
constexpr float kBeforeInsertTrigger = 0.2f;
constexpr float kBeforeInsertSound = 0.4f;
constexpr float kBeforeRedLights = 0.8f;
constexpr float kBeforeErrorSound = 0.3f;
constexpr float kBeforeKickSound = 0.4f;
constexpr float kBeforeShake = 0.2f;
constexpr float kBeforeFall = 0.5f;
constexpr float kFallToHide = 2.2f;
// The fall: a timer of 4 running down 5 a second (0.8 s), the chest dropping 1.5 sin(7 dt) steps
// of 40 canvas pixels each frame: about 335 pixels from slot to tray at 60 frames a second.
constexpr float kFallTimer = 4;
constexpr float kFallTimerRate = 5;
constexpr float kFallSpeed = 7;
constexpr float kFallStep = 1.5f;
constexpr float kPixelsPerStep = 40;
constexpr float kDoorToChest = 0.8f;
constexpr float kBeforeChestOpens = 0.5f;
constexpr float kChestOpenHold = 2;
constexpr float kBeforeFirstReward = 1;
constexpr float kBetweenRewards = 0.4f;
constexpr float kBeforeExitAllowed = 1;
constexpr int kCommon = 1;
constexpr int kRare = 2;
constexpr int kEpic = 3;
}  // namespace

void VendingMachine::InsertCoin() {
  // Coins bought in the shop or won from an ad since the last check count at once: the copy is
  // re-read, and a machine that is not repairing opens its gate for them.
  blueCoins = prefs().GetInt(SaveKeys::kBlueCoins, SaveDefaults::kBlueCoins);
  if (!coinInserted && rewardStatus != kEmpty && blueCoins >= 1) ableToInsertCoin = true;
  bool started = false;
  if (!coinInserted && blueCoins >= 1 && ableToInsertCoin) started = StartPlay();
  // The error belongs to a refused press only: the last coin has just been spent when a play starts.
  if (!started && blueCoins == 0) {
    if (menuSoundManager) menuSoundManager->PlayErrorMachine();
    StartRoutine(BlueCoinNotEnoughRedtoBlack());
  }
}

bool VendingMachine::StartPlay() {
  if (!menuStatsManager) {
    engine::Log::Warn("VendingMachine: no wallet (StatsManager); the coin is not taken");
    return false;
  }
  // The show runs on this object: with the screen hidden it could never end and close the play.
  if (!gameObject().activeInHierarchy()) {
    engine::Log::Warn("VendingMachine: the vending screen is hidden; the coin is not taken");
    return false;
  }
  if (rewardsList2.empty()) {
    engine::Log::Warn("VendingMachine: no chest left to play for; the coin is not taken");
    return false;
  }
  blueCoins = prefs().GetInt(SaveKeys::kBlueCoins, SaveDefaults::kBlueCoins) - 1;
  prefs().SetInt(SaveKeys::kBlueCoins, blueCoins);
  ShowCoins();
  if (exitVendingPanelBtn) exitVendingPanelBtn->interactable = false;
  coinInserted = true;

  const int k = random().Range(0, static_cast<int>(rewardsList2.size()));
  const RemainingChest chest = rewardsList2[static_cast<std::size_t>(k)];
  currentChestToOpen = chest.tier;
  rewardsList2.erase(rewardsList2.begin() + k);
  ChangeNthDigitInString(chest.slot);
  if (chest.tier == kEpic) {
    SetFinalEpicReward();
  } else if (chest.tier == kRare) {
    SetRareReward();
  } else {
    SetCommonReward();
  }
  StartRoutine(InsertCoinCor(chest.slot));
  return true;
}

engine::Routine VendingMachine::InsertCoinCor(int slot) {
  co_await engine::Wait(kBeforeInsertTrigger);
  Trigger(vendingAnim, VendingTrigger::kInsertCoin);
  co_await engine::Wait(kBeforeInsertSound);
  if (menuSoundManager) menuSoundManager->PlayInsertCoin();
  co_await engine::Wait(kBeforeRedLights);
  SetAllLights("red");
  co_await engine::Wait(kBeforeErrorSound);
  if (menuSoundManager) menuSoundManager->PlayErrorMachine();
  co_await engine::Wait(kBeforeKickSound);
  if (menuSoundManager) menuSoundManager->PlayKickMachine();
  co_await engine::Wait(kBeforeShake);
  Trigger(vendingAnim, VendingTrigger::kShake);
  co_await engine::Wait(kBeforeFall);
  StartRoutine(MoveDown(slot));
  co_await engine::Wait(kFallToHide);
  if (slot >= 0 && slot < static_cast<int>(rewardsGO.size()) && rewardsGO[static_cast<std::size_t>(slot)]) {
    rewardsGO[static_cast<std::size_t>(slot)]->gameObject().SetActive(false);
  }
  SetLights(rewardStatus);
}

engine::Routine VendingMachine::MoveDown(int slot) {
  engine::Ref<engine::Image> chest;
  if (slot >= 0 && slot < static_cast<int>(rewardsGO.size())) chest = rewardsGO[static_cast<std::size_t>(slot)];
  if (!chest) engine::Log::Warn("VendingMachine: no chest image for slot " + std::to_string(slot) + "; it does not fall");
  float timer = kFallTimer;
  while (timer > 0) {
    const float dt = time().deltaTime;
    timer -= kFallTimerRate * dt;
    if (chest) chest->rectTransform().anchoredPosition.y += -kFallStep * std::sin(kFallSpeed * dt) * kPixelsPerStep;
    co_await engine::NextFrame();
  }
  Trigger(vendingAnim, VendingTrigger::kOpenDoor);
  co_await engine::Wait(kDoorToChest);
  StartRoutine(OpenChest(currentChestToOpen));
}

engine::Routine VendingMachine::OpenChest(int tier) {
  co_await engine::Wait(kBeforeChestOpens);
  if (tier == kEpic) {
    Trigger(chestAnim, VendingTrigger::kOpenEpic);
  } else if (tier == kRare) {
    Trigger(chestAnim, VendingTrigger::kOpenRare);
  } else if (tier == kCommon) {
    Trigger(chestAnim, VendingTrigger::kOpenCommon);
  }
  StartRoutine(OpenRandomReward(tier));
  co_await engine::Wait(kChestOpenHold);
}

engine::Routine VendingMachine::OpenRandomReward(int tier) {
  co_await engine::Wait(kBeforeFirstReward);
  const int displays = tier == kEpic ? 3 : (tier == kRare ? 2 : 1);
  for (int display = 0; display < displays; ++display) {
    if (display > 0) co_await engine::Wait(kBetweenRewards);
    if (menuSoundManager) menuSoundManager->PlayBoughtItem();
    ShowDisplay(display);
  }
  co_await engine::Wait(kBeforeExitAllowed);
  if (chestExitBtn) chestExitBtn->interactable = true;
  rewardOpened = true;
}

void VendingMachine::ShowDisplay(int display) {
  if (rewardsPrime) rewardsPrime->SetActive(true);
  if (display < static_cast<int>(rewardFromChest.size())) {
    if (engine::Object* root = rewardFromChest[static_cast<std::size_t>(display)].root.get()) root->SetActive(true);
  }
  // The coin label caught up with the press only now, so the show does not give the reward away.
  UpdateText();
}

void VendingMachine::ExitScreen() {
  if (!rewardOpened) return;
  engine::Log::Info("exit anim trig");
  Trigger(chestAnim, VendingTrigger::kExit);
  Trigger(vendingAnim, VendingTrigger::kExit);
  for (RewardDisplay& display : rewardFromChest) {
    if (display.root) display.root->SetActive(false);
  }
  if (exitVendingPanelBtn) exitVendingPanelBtn->interactable = true;
  rewardOpened = false;
  coinInserted = false;
  CheckRewardsInVending();
}

void VendingMachine::CheckStartAnimation() {
  if (rewardStatus != kEmpty) return;
  Trigger(vendingAnim, VendingTrigger::kRepairing);
  if (CountDownManager* clock = countDown()) clock->UpdateTimer();
  // As in CheckRewardsInVending: a repair that ended in that call leaves a full machine at rest.
  if (rewardStatus != kEmpty && vendingAnim) vendingAnim->ResetTrigger(VendingTrigger::kRepairing);
}

void VendingMachine::UpdateText() {
  blueCoins = prefs().GetInt(SaveKeys::kBlueCoins, SaveDefaults::kBlueCoins);
  ShowCoins();
}

void VendingMachine::ShowCoins() {
  if (blueCoinsAmountTxt) blueCoinsAmountTxt->text = std::to_string(blueCoins);
}

engine::Routine VendingMachine::BlueCoinNotEnoughRedtoBlack() { return NotEnoughRedtoBlack(blueCoinsAmountTxt); }

void VendingMachine::Update() { PollDeveloperKeys(); }

// Refilling or re-reading the slots under a running play would pull its chest away, so during a
// play the keys only say why they did nothing.
void VendingMachine::PollDeveloperKeys() {
  const engine::Input& keys = input();
  const bool e = keys.GetDevKeyDown(engine::Key::E);
  const bool f = keys.GetDevKeyDown(engine::Key::F);
  const bool h = keys.GetDevKeyDown(engine::Key::H);
  if (!e && !f && !h) return;
  if (coinInserted) {
    engine::Log::Info("VendingMachine: developer key ignored during a play");
    return;
  }
  if (e) SetNewRewards();
  if (f) SetExcistingRewards(rewardStatus);
  if (h) InsertCoin();
}
