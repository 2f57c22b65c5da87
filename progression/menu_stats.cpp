#include "progression/menu_stats.h"

#include <string>

#include "common/call_record.h"
#include "common/save_keys.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"

namespace {
constexpr const char* kOwner = "MenuStats";
// The "not enough" flash: red 0.2 s, black 0.1 s, three times, ending black.
constexpr int kRedFlashes = 3;
constexpr float kRedSeconds = 0.2f;
constexpr float kBlackSeconds = 0.1f;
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

engine::Routine MenuStats::ExamTicketNotEnoughRedtoBlack() {
  for (int flash = 0; flash < kRedFlashes; ++flash) {
    SetTicketColor(engine::Color::red());
    co_await engine::Wait(kRedSeconds);
    SetTicketColor(engine::Color::black());
    if (flash + 1 < kRedFlashes) co_await engine::Wait(kBlackSeconds);
  }
}

void MenuStats::SetTicketColor(engine::Color color) {
  if (ticketText) ticketText->color = color;
}

void MenuStats::ShowTickets() {
  if (ticketText) ticketText->text = std::to_string(examTickets);
}
