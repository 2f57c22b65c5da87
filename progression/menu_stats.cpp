/*
 * Holds the menu's copy of gold, belt, experience and tickets, and writes gains to the store.
 * Start fills the fields, taking gold and experience from PlayerStats when it is there. AddMoney
 * and AddTicket reread the store before adding, but AddExp builds on `currentExp` and
 * `currentBelt`, so Start has to run before it. Labels are looked up separately, and an update
 * without its label still changes the stored value.
 */
#include "progression/menu_stats.h"

#include <string>

#include "common/call_record.h"
#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_names.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "progression/player_stats.h"
#include "progression/saturating_int.h"

namespace {
constexpr const char* kOwner = "MenuStats";
// The "not enough" flash: red 0.2 s, black 0.1 s, three times, ending black.
constexpr int kRedFlashes = 3;
constexpr float kRedSeconds = 0.2f;
constexpr float kBlackSeconds = 0.1f;

// Passes null through, so the result of Find can be handed in unchecked.
engine::Text* LabelOf(engine::Object* object) { return object ? object->GetComponent<engine::Text>() : nullptr; }
}  // namespace

// Has to run before Start if Start is to hide the panel. A failed lookup keeps a label that is
// already set.
void MenuStats::BeltPanelLogic(engine::Object& panel) {
  ticketPanel = &panel;
  if (engine::Text* label = LabelOf(Find(MenuSceneName::kExamTicketAmntTxt))) ticketText = label;
  if (!ticketText) engine::Log::Warn("MenuStats: no ticket label \"ExamTicketAmntTxt\"");
}

void MenuStats::Start() {
  engine::Object* holder = Find(SceneName::kPlayerStats);
  PlayerStats* stats = holder ? holder->GetComponent<PlayerStats>() : nullptr;
  if (stats == nullptr) engine::Log::Warn("MenuStats: no \"PlayerStats\"; the wallet starts from the store");
  moneyAmount = stats ? stats->Money() : prefs().GetInt(SaveKeys::kCurrentMoney, 0);
  if (!prefs().HasKey(SaveKeys::kCurrentBelt)) prefs().SetInt(SaveKeys::kCurrentBelt, Belt::kWhite);
  currentBelt = prefs().GetInt(SaveKeys::kCurrentBelt, Belt::kWhite);
  currentExp = stats ? stats->Experience() : prefs().GetInt(SaveKeys::kCurrentExperience, 0);
  examTickets = prefs().GetInt(SaveKeys::kExamTickets, 0);
  ShowTickets();
  if (ticketPanel) ticketPanel->SetActive(false);
}

void MenuStats::InstantiateMoneyText() {
  RecordCall(calls, kOwner, "InstantiateMoneyText");
  moneyAmount = prefs().GetInt(SaveKeys::kCurrentMoney, 0);
  if (engine::Text* label = LabelOf(Find(MenuSceneName::kMoneyText))) moneyText = label;
  // Without a label the flag is not set, and AddMoney then changes the stored gold without showing
  // it.
  if (!moneyText) return engine::Log::Warn("MenuStats: no gold label \"MoneyText\"");
  moneyTextInstantiated = true;
  moneyText->text = std::to_string(moneyAmount);
}

void MenuStats::AddMoney(int value) {
  RecordCall(calls, kOwner, "AddMoney", value);
  // Adds to the stored gold rather than `moneyAmount`, so a change made elsewhere since the last
  // read is kept.
  const int gold = SaturatingAdd(prefs().GetInt(SaveKeys::kCurrentMoney, 0), value);
  prefs().SetInt(SaveKeys::kCurrentMoney, gold);
  moneyAmount = gold;
  if (moneyTextInstantiated && moneyText) moneyText->text = std::to_string(gold);
}

void MenuStats::AddExp(int value) {
  RecordCall(calls, kOwner, "AddExp", value);
  // The belt goes through BeltForUse before it indexes the 12 caps, because operator[] checks no
  // bounds.
  const int cap = experienceToLevelAmounts[static_cast<std::size_t>(BeltForUse(currentBelt))];
  const int toFill = prefs().GetInt(SaveKeys::kExperienceToFill, 0);
  int gained = value;
  // With a cap of 100, 90 held and 30 won, the gain is cut to 10 and the total becomes 100. With
  // 130 held, the gain is 0 and the total drops to 100.
  if (SaturatingAdd(currentExp, value) > cap) {
    // Experience stored above the cap gains nothing; it must not draw the bar backwards.
    gained = currentExp < cap ? cap - currentExp : 0;
    currentExp = cap;
  } else {
    currentExp += value;
  }
  prefs().SetInt(SaveKeys::kCurrentExperience, currentExp);
  // The gain is added to what the bar has still to fill, so several rewards add up: 20 waiting and
  // 10 gained make 30.
  prefs().SetInt(SaveKeys::kExperienceToFill, SaturatingAdd(toFill, gained));
}

void MenuStats::AddTicket(int value) {
  RecordCall(calls, kOwner, "AddTicket", value);
  examTickets = SaturatingAdd(prefs().GetInt(SaveKeys::kExamTickets, 0), value);
  prefs().SetInt(SaveKeys::kExamTickets, examTickets);
  ShowTickets();
}

void MenuStats::UpdateTicketText() {
  RecordCall(calls, kOwner, "UpdateTicketText");
  examTickets = prefs().GetInt(SaveKeys::kExamTickets, 0);
  ShowTickets();
}

// Refreshes the label alone; `moneyAmount` keeps its old value.
void MenuStats::UpdateMoneyText() {
  RecordCall(calls, kOwner, "UpdateMoneyText");
  if (moneyTextInstantiated && moneyText) moneyText->text = std::to_string(prefs().GetInt(SaveKeys::kCurrentMoney, 0));
}

void MenuStats::TicketNotEnough() {
  RecordCall(calls, kOwner, "TicketNotEnough");
  StartRoutine(ExamTicketNotEnoughRedtoBlack());
}

engine::Routine MenuStats::ExamTicketNotEnoughRedtoBlack() {
  for (int flash = 0; flash < kRedFlashes; ++flash) {
    SetTicketColor(engine::Color::red());
    co_await engine::Wait(kRedSeconds);
    SetTicketColor(engine::Color::black());
    // The last black needs no wait, so the flash takes 3 x 0.2 + 2 x 0.1 = 0.8 s.
    if (flash + 1 < kRedFlashes) co_await engine::Wait(kBlackSeconds);
  }
}

void MenuStats::SetTicketColor(engine::Color color) {
  if (ticketText) ticketText->color = color;
}

// Shows the field, not the store, so callers update `examTickets` first.
void MenuStats::ShowTickets() {
  if (ticketText) ticketText->text = std::to_string(examTickets);
}
