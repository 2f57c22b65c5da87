#pragma once
// The menu's wallet on "StatsManager", in the part the exam start needs: the ticket label and
// its "not enough" flash. The home screen's gold and experience join it later.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Text;
}

class MenuStats : public engine::Component {
 public:
  void Start() override;
  void TicketNotEnough();
  void UpdateTicketText();

  // Credits from the vending machine and the shop.
  void AddMoney(int value);
  void AddExp(int value);
  void AddTicket(int value);
  void UpdateMoneyText();

  int examTickets = 0;
  engine::Ref<engine::Text> ticketText;

  std::vector<std::string> calls;

 private:
  engine::Routine ExamTicketNotEnoughRedtoBlack();
  void ShowTickets();
  void SetTicketColor(engine::Color color);
};
