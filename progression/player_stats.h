#pragma once
// The progress holder in the menu and the fight scene; in the fight it collects the match's gains
// in memory until the end screen or the celebration commits them.
#include <string>
#include <vector>

#include "engine/core/component.h"

class PlayerStats : public engine::Component {
 public:
  // Experience and belts.
  void AddExp(int expToAdd);
  void AddExp(int expToAdd, bool doubleIt);
  void SetBelt(int exam);
  void CollectedExpScroll(int collected);

  // Wallet.
  void AddMoney(int value);
  void AddFinalMoney(int multiplier);
  void AddBluecoin(int value);
  void AddExamTicket(int value);
  void CheckTicket(int exam);

  int Money() const { return money; }
  int Experience() const { return experience; }

  int money = 0;
  int experience = 0;
  int maxExp = 0;
  int examTickets = 0;
  int blueCoins = 0;

  std::vector<std::string> calls;
};
