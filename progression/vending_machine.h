#pragma once
// The menu's blue-coin vending machine on "VendingManager": nine chest slots kept in
// "RewardStatus" (one digit a slot, slot 0 first: 1 common, 2 rare, 3 epic, 4 taken), one coin a
// play, and the chest's rewards from the loot tables. When the ninth chest is gone the machine
// repairs on the countdown ("CountDownPanel") and refills when it ends.
//
// Split by concern: vending_machine.cpp (creation, refill, slots and lights), vending_play.cpp
// (the coin, the play and its presentation), vending_loot.cpp (loot tables and credits).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class Animator;
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class CountDownManager;
class MenuSoundManager;
class MenuStats;

class VendingMachine : public engine::Component {
 public:
  struct ItemDrop {
    std::string ItemSlug;
    int ItemWeight = 0;
  };
  // A chest still in the machine.
  struct RemainingChest {
    int tier = 0;
    int slot = 0;
  };
  // One of the three reward displays: an icon (child 0) and a text (child 1).
  struct RewardDisplay {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
  };

  static constexpr int kSlots = 9;
  static constexpr int kEmpty = 444444444;
  static constexpr int kTaken = 4;

  void Awake() override;
  void Update() override;

  // The screen's controls.
  void InsertCoin();
  void ExitScreen();
  void CheckStartAnimation();
  void UpdateText();
  // The countdown's restock (and key E).
  void SetNewRewards();

  void SetIndexes(int i, int exception1, int exception2);
  void SetExcistingRewards(int value);
  void SetLights(int value);
  void SetAllLights();
  void SetAllLights(std::string_view colour);
  void SwitchRewards(bool turnTo);
  void CheckRewardsInVending();
  static int NthDigit(int x, int n);
  void ChangeNthDigitInString(int n);
  int AmountActiveRewards() const;
  void SetRewardPositions();
  void ReturnRewardsToPosition();

  // Loot (vending_loot.cpp).
  void SetFinalEpicReward();
  void SetRareReward();
  void SetCommonReward();
  void SetNextRareReward(std::string besides);
  void SetFinalCommonReward(const std::string& besides1, const std::string& besides2);
  void SetFinalCommonReward(const std::string& besides);
  std::string ReturnEpicDrop(const std::vector<ItemDrop>& table, int total);
  void AddValue(int type, int value);

  engine::Ref<MenuStats> menuStatsManager;
  engine::Ref<engine::Animator> vendingAnim;
  engine::Ref<engine::Animator> chestAnim;
  engine::Ref<engine::Button> chestExitBtn;
  engine::Ref<engine::Object> rewardHolder;
  std::vector<engine::Ref<engine::Image>> rewardsGO;
  std::vector<engine::Vec2> rewardPos;
  std::vector<std::shared_ptr<const engine::Sprite>> rewardSprites;  // by tier - 1 (scene data)
  int rewardStatus = 0;
  int indexToSet = 0;
  int startingCommonAmnt = 4;
  int startingRareAmnt = 3;
  int startingEpicAmnt = 2;
  std::vector<int> exceptions = {0, 0};
  int exceptionIndex = 0;
  std::vector<RemainingChest> rewardsList2;
  std::string stringRewards;
  int currentChestToOpen = 0;
  engine::Ref<engine::Text> blueCoinsAmountTxt;
  int blueCoins = 0;
  int shells = 0;
  int assistCalls = 0;
  int flasks = 0;
  engine::Ref<engine::Object> countDownPanel;
  engine::Ref<engine::Object> rewardsPrime;
  std::vector<RewardDisplay> rewardFromChest;
  bool coinInserted = false;
  bool ableToInsertCoin = false;
  engine::Ref<engine::Button> exitVendingPanelBtn;
  bool rewardOpened = false;
  std::vector<engine::Ref<engine::Image>> allLights;
  engine::Ref<MenuSoundManager> menuSoundManager;

  // Loot state.
  std::vector<std::shared_ptr<const engine::Sprite>> finalRewardSprites;  // scene data, 8 icons
  std::vector<ItemDrop> loot;
  int epicTotalWeight = 0;
  int rareTotalWeight = 0;
  int commonTotalWeight = 0;
  int ginsengFromVending = 0;

 private:
  // vending_machine.cpp
  void FindParts();
  void LoadSlots();
  void CleanStoredStatus(int& value) const;
  void DrawTier(int& budget, int& exception1, int& exception2);
  int* ChestsLeftOf(int tier);
  void ShowChest(int slot, int tier);
  CountDownManager* countDown() const;
  void SetLightColor(int light, engine::Color color);
  void ShowCountDown(bool show);
  void Trigger(const engine::Ref<engine::Animator>& animator, std::string_view trigger);
  // vending_play.cpp
  bool StartPlay();
  void ShowCoins();
  engine::Routine InsertCoinCor(int slot);
  engine::Routine MoveDown(int slot);
  engine::Routine OpenChest(int tier);
  engine::Routine OpenRandomReward(int tier);
  engine::Routine BlueCoinNotEnoughRedtoBlack();
  void ShowDisplay(int display);
  void PollDeveloperKeys();
  // vending_loot.cpp
  std::string DrawRare(const std::string& besides);
  void DrawCommon();
  void ShowReward(int display, std::string_view text, int icon);
  void CreditEpic(const std::string& slug);
  void CreditRare(const std::string& slug);
  void CreditCommon(const std::string& slug);
  void DrawEpicGinseng(const std::string& slug);
};
