#pragma once
// The progress holder in the menu and the fight scene, on the object "PlayerStats". It loads the
// stored progress at creation (creating missing entries with their defaults); in the fight it
// collects the match's gains in memory until the end screen or the celebration commits them; in
// the menu it starts belt exams.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/experience_table.h"
#include "engine/core/component.h"

namespace engine {
class Text;
}
class AudioManager;
class ExpBar;
class MenuStats;
class menuScript;

class PlayerStats : public engine::Component {
 public:
  void Awake() override;

  // Experience and belts.
  void AddExp(int expToAdd);
  void AddExp(int expToAdd, bool doubleIt);
  void SetBelt(int exam);
  void CollectedExpScroll(int collected);
  void AddExpInMenu(int value);
  void UpdateExp();
  void LevelUp();

  // Wallet.
  void AddMoney(int value);
  void AddFinalMoney(int multiplier);
  void AddBluecoin(int value);
  void AddExamTicket(int value);

  // Belt exams from the menu.
  void CheckTicket(int exam);
  void SetCurrentExam(int i);

  int Money() const { return money; }
  void Money(int value) { money = value; }
  int Experience() const { return experience; }
  void Experience(int value) { experience = value; }
  int MaxExp() const { return maxExp; }
  void MaxExp(int value) { maxExp = value; }
  int MoneyEarnedThisMatch() const { return moneyEarnedThisMatch; }
  void MoneyEarnedThisMatch(int value) { moneyEarnedThisMatch = value; }
  int ExpScrollsCollected() const { return expScrollsThisMatch; }
  int BlueCoins() const { return blueCoins; }
  void BlueCoins(int value) { blueCoins = value; }
  int ExamTickets() const { return examTickets; }
  void ExamTickets(int value) { examTickets = value; }
  const std::array<int, 12>& ExperienceToLevelAmounts() const { return experienceToLevelAmounts; }

  int currentBelt = 1;
  int money = 0;
  int experience = 0;
  int maxExp = 0;
  int examTickets = 0;
  int blueCoins = 0;
  int currentPowerupSlot1 = 0;
  int currentPowerupSlot2 = 0;
  std::string currentName;
  int tutorialCompleted = 0;
  int currentExam = 0;
  int moneyEarnedThisMatch = 0;
  int expScrollsThisMatch = 0;

  // Scene data.
  engine::Ref<engine::Text> ExperienceText;
  engine::Ref<ExpBar> expBar;

  std::vector<std::string> calls;

 private:
  void LoadStoredProgress();
  int ReadCreating(std::string_view key, int defaultValue);
  int ReadBelt();
  bool ExamAllowed(int exam) const;
  bool RefusedWhileLeaving(std::string_view entry) const;
  void PlayMoneySound();
  void TellBar(int newExperience, int added);
  void ShowExperienceWarning(bool on);
  engine::Routine PlayMoneySoundCor(int n);
  engine::Routine NotEnoughXP();
  engine::Routine SetExamAndLoad();

  engine::Ref<menuScript> menu_;
  engine::Ref<AudioManager> audioManager_;
  engine::RoutineHandle warning_;
  bool beltClampLogged_ = false;
};
