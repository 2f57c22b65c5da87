#pragma once
// The nine challenges on "RewardManager": long-term goals read from what the fights and menus
// stored. A challenge is open (0), reached (1: its games-service achievement is unlocked) or
// claimed (2: its reward paid), kept under "RewardClaimed" + i; no state goes back.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class MenuSoundManager;
class MenuStats;
class SetRewardStatus;

class RewardManager : public engine::Component {
 public:
  static constexpr int kChallenges = 9;
  enum State { kOpen = 0, kReached = 1, kClaimed = 2 };

  void Start() override;

  // Box i's button.
  void PressButton(int button);
  void SetAllBoxes();
  void CheckCostumeBought2();
  void InstantiateTheRewardStatusScript(SetRewardStatus& status);

  // The text of challenge i in a state; "challenge text" for an index with no challenge.
  std::string BoxText(int i, int state) const;
  bool Condition(int i) const;

  std::array<int, kChallenges> rewardClaimed{};
  int tutorialCompleted = 0;
  int wallsBroken = 0;
  bool costumeBought = false;
  int skillsUnlocked = 0;
  int kicksPracticed = 0;
  int demonLanded = 0;
  int highestScore = 0;
  int currentBelt = 1;
  int starsAcquired = 0;
  int skillPointAmount = 0;
  int headCostumeStatus = 0;
  int baseCostumeStatus = 0;

  engine::Ref<MenuSoundManager> menuSoundManager;
  engine::Ref<MenuStats> menuStats;
  engine::Ref<SetRewardStatus> rewardStatus;

 private:
  void CheckCostume();
  void CheckChallenge(int i);
  void CheckAll();
  void Claim(int i);
  void ShowBox(int i);
  int ReadCreating(std::string_view key, int created);
};
