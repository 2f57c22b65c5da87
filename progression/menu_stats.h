#pragma once
// The menu's wallet on "StatsManager": the gold and ticket labels, and the menu's one path for
// gold, experience and tickets won in the menu (challenge rewards, vending loot).
#include <array>
#include <string>
#include <vector>

#include "common/experience_table.h"
#include "engine/core/component.h"

namespace engine {
class Text;
}

class MenuStats : public engine::Component {
 public:
  void Start() override;

  void BeltPanelLogic(engine::Object& panel);
  void InstantiateMoneyText();
  void AddMoney(int value);
  void AddExp(int value);
  void AddTicket(int value);
  void UpdateTicketText();
  void UpdateMoneyText();
  void TicketNotEnough();

  int moneyAmount = 0;
  int currentBelt = 1;
  int currentExp = 0;
  int examTickets = 0;
  std::array<int, 12> experienceToLevelAmounts = ::experienceToLevelAmounts;
  engine::Ref<engine::Text> moneyText;
  bool moneyTextInstantiated = false;
  engine::Ref<engine::Text> ticketText;
  engine::Ref<engine::Object> ticketPanel;

  std::vector<std::string> calls;

 private:
  engine::Routine ExamTicketNotEnoughRedtoBlack();
  void ShowTickets();
  void SetTicketColor(engine::Color color);
};
