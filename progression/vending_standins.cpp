// Wallet credits and menu plays the vending machine and the shop call, ahead of the home screen's
// wallet. Each notes its call; the credits already reach the store.
#include <string>

#include "common/call_record.h"
#include "common/experience_table.h"
#include "common/save_keys.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "progression/menu_stats.h"
#include "progression/saturating_int.h"
#include "progression/stored_amount.h"

namespace {
constexpr const char* kWallet = "MenuStats";
}  // namespace

void MenuStats::AddMoney(int value) {
  RecordCall(calls, kWallet, "AddMoney", value);
  AddToStored(prefs(), SaveKeys::kCurrentMoney, value);
}

// Experience won in the menu stops at the held belt's cap; what was really gained waits in
// "ExperienceToFill" for the menu's bar to animate.
void MenuStats::AddExp(int value) {
  RecordCall(calls, kWallet, "AddExp", value);
  const int cap = ExperienceCapOfBelt(prefs().GetInt(SaveKeys::kCurrentBelt, SaveDefaults::kCurrentBelt));
  const int current = prefs().GetInt(SaveKeys::kCurrentExperience, 0);
  const int toFill = prefs().GetInt(SaveKeys::kExperienceToFill, 0);
  const int raised = SaturatingAdd(current, value);
  const int next = raised > cap ? cap : raised;
  const int gained = next > current ? next - current : 0;
  prefs().SetInt(SaveKeys::kCurrentExperience, next);
  prefs().SetInt(SaveKeys::kExperienceToFill, SaturatingAdd(toFill, gained));
}

void MenuStats::AddTicket(int value) {
  RecordCall(calls, kWallet, "AddTicket", value);
  examTickets = AddToStored(prefs(), SaveKeys::kExamTickets, value);
  if (ticketText) ticketText->text = std::to_string(examTickets);
}

void MenuStats::UpdateMoneyText() { RecordCall(calls, kWallet, "UpdateMoneyText"); }
