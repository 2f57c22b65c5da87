#include "progression/menu_stats.h"

#include "common/call_record.h"
#include "common/save_keys.h"
#include "engine/store/prefs.h"

namespace {
constexpr const char* kOwner = "MenuStats";
}

void MenuStats::Start() {
  examTickets = prefs().GetInt(SaveKeys::kExamTickets, 0);
  ShowTickets();
}

void MenuStats::TicketNotEnough() {
  RecordCall(calls, kOwner, "TicketNotEnough");
  StartRoutine(ExamTicketNotEnoughRedtoBlack());
}

void MenuStats::UpdateTicketText() {
  RecordCall(calls, kOwner, "UpdateTicketText");
  examTickets = prefs().GetInt(SaveKeys::kExamTickets, 0);
  ShowTickets();
}

// TODO(ui)
engine::Routine MenuStats::ExamTicketNotEnoughRedtoBlack() { co_return; }
void MenuStats::ShowTickets() {}
