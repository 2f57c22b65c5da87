/*
 * Holds the player's progress in memory beside the stored entries. Awake finds the menu script or
 * the audio manager, depending on the scene, and then loads everything. Experience and belt
 * changes are stored as they happen, while gold, blue coins and tickets picked up grow in memory,
 * and AddFinalMoney adds the match's gold to the stored balance. A belt exam passes from
 * CheckTicket, which takes the ticket, to SetCurrentExam, which records the choice, and then to a
 * delayed load of the fight scene. Sums saturate instead of overflowing.
 */
#include "progression/player_stats.h"

#include <algorithm>
#include <string>

#include "common/call_record.h"
#include "common/current_exam.h"
#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "presentation/audio_manager.h"
#include "progression/menu_script.h"
#include "progression/menu_stats.h"
#include "progression/saturating_int.h"

namespace {
constexpr int kExpPerScroll = 10;
constexpr int kDoubled = 2;

// The money sound repeats with the size of the pick-up: once for 1-2 gold, twice up to 10,
// three times above.
constexpr int kSecondSoundFrom = 3;
constexpr int kThirdSoundAbove = 10;
constexpr float kSecondSoundDelay = 0.1f;  // s
constexpr float kThirdSoundDelay = 0.2f;   // s after the second

constexpr float kExamLoadDelay = 0.6f;  // s, scaled: the start button's press plays out first
constexpr float kWarningBlink = 0.2f;   // s per half blink of "NOT ENOUGH EXPERIENCE"
constexpr int kWarningShows = 3;
constexpr const char* kNotEnoughExperience = "NOT ENOUGH EXPERIENCE";
}  // namespace

// Only the helper of the current scene is looked up, so menu_ stays null in the fight and
// audioManager_ in the menu. Progress is loaded in either case.
void PlayerStats::Awake() {
  const int scene = gameObject().scene().buildIndex();
  if (scene == SceneIndex::kMenu) {
    engine::Object* canvas = Find(MenuSceneName::kFrontPageCanvas);
    menu_ = canvas ? canvas->GetComponent<menuScript>() : nullptr;
    if (!menu_) engine::Log::Info("PlayerStats: no menuScript on FrontPageCanvas");
  } else if (scene == SceneIndex::kFight) {
    engine::Object* audio = Find(SceneName::kAudioManager);
    audioManager_ = audio ? audio->GetComponent<AudioManager>() : nullptr;
    if (!audioManager_) engine::Log::Info("PlayerStats: no AudioManager on AudioManager");
  }
  tutorialCompleted = prefs().GetInt(SaveKeys::kTutorialComplete, 0);
  LoadStoredProgress();
}

int PlayerStats::ReadCreating(std::string_view key, int defaultValue) {
  if (!prefs().HasKey(key)) prefs().SetInt(key, defaultValue);
  return prefs().GetInt(key, defaultValue);
}

int PlayerStats::ReadBelt() {
  const int stored = ReadCreating(SaveKeys::kCurrentBelt, SaveDefaults::kCurrentBelt);
  // An unusable stored belt is replaced only for use; the entry itself is not rewritten. The flag
  // keeps the message to one per object, since CheckTicket reads the belt again on each accepted
  // press.
  if (!IsUsableBelt(stored) && !beltClampLogged_) {
    beltClampLogged_ = true;
    engine::Log::Info("PlayerStats: stored belt " + std::to_string(stored) + " used as " +
                      std::to_string(BeltForUse(stored)));
  }
  return BeltForUse(stored);
}

void PlayerStats::LoadStoredProgress() {
  if (!prefs().HasKey(SaveKeys::kCurrentName)) prefs().SetString(SaveKeys::kCurrentName, SaveDefaults::kCurrentName);
  currentName = prefs().GetString(SaveKeys::kCurrentName, SaveDefaults::kCurrentName);
  currentBelt = ReadBelt();
  experience = ReadCreating(SaveKeys::kCurrentExperience, SaveDefaults::kCurrentExperience);
  // Needs currentBelt, so the belt has to be read first.
  maxExp = ExperienceCapOfBelt(currentBelt);
  money = ReadCreating(SaveKeys::kCurrentMoney, SaveDefaults::kCurrentMoney);
  currentPowerupSlot1 = ReadCreating(SaveKeys::kCurrentPU1, SaveDefaults::kCurrentPU1);
  currentPowerupSlot2 = ReadCreating(SaveKeys::kCurrentPU2, SaveDefaults::kCurrentPU2);
  examTickets = ReadCreating(SaveKeys::kExamTickets, SaveDefaults::kExamTickets);
  blueCoins = ReadCreating(SaveKeys::kBlueCoins, SaveDefaults::kBlueCoins);
}

// --- experience and belts ---------------------------------------------------------------------

void PlayerStats::AddExp(int expToAdd) { AddExp(expToAdd, false); }

// Adds the given experience plus 10 for each scroll of the match, doubled as a whole if asked. For
// example, 50 with 3 scrolls is 80, or 160 doubled; at 450 under a cap of 500 the result is 500.
void PlayerStats::AddExp(int expToAdd, bool doubleIt) {
  const int cap = ExperienceCapOfBelt(currentBelt);
  if (experience == cap) return;  // a full bar takes nothing, scrolls included
  int added = SaturatingAdd(expToAdd, SaturatingMul(kExpPerScroll, expScrollsThisMatch));
  if (doubleIt) added = SaturatingMul(kDoubled, added);
  experience = std::min(SaturatingAdd(experience, added), cap);
  prefs().SetInt(SaveKeys::kCurrentExperience, experience);
  // The bar gets the amount before the cap cut it, so it can be more than the experience really
  // rose.
  TellBar(experience, added);
}

void PlayerStats::TellBar(int newExperience, int added) {
  // The bar's own class joins with the fight HUD; until then the call is noted.
  RecordCall(calls, "ExpBar", "AddExp", newExperience, added);
}

void PlayerStats::SetBelt(int exam) {
  // Only the exam of the held belt promotes: with belt 3, passing exam 3 gives belt 4 and empties
  // the experience, while any other exam changes nothing.
  if (exam != currentBelt) {
    engine::Log::Info("did this exam previously");
    return;
  }
  currentBelt = exam + 1;
  experience = 0;
  prefs().SetInt(SaveKeys::kCurrentExperience, 0);
  prefs().SetInt(SaveKeys::kCurrentBelt, currentBelt);
}

void PlayerStats::CollectedExpScroll(int collected) {
  expScrollsThisMatch = SaturatingAdd(expScrollsThisMatch, collected);
}

// The menu's wallet stores menu experience itself and the bar animates it from the store.
void PlayerStats::AddExpInMenu(int /*value*/) {}
void PlayerStats::UpdateExp() {}

void PlayerStats::LevelUp() {
  engine::Log::Info("LEVELED UP!");
  currentBelt = SaturatingAdd(currentBelt, 1);
  prefs().SetInt(SaveKeys::kCurrentLevel, currentBelt);
}

// --- wallet -----------------------------------------------------------------------------------

void PlayerStats::AddMoney(int value) {
  PlayMoneySound();
  money = SaturatingAdd(money, value);
  // Counted apart from money, because AddFinalMoney must add only what this match brought.
  moneyEarnedThisMatch = SaturatingAdd(moneyEarnedThisMatch, value);
  StartRoutine(PlayMoneySoundCor(value));
}

// Plays the repeats after the first sound from AddMoney: 2 gold adds none, 5 adds one after 0.1 s,
// and 11 adds another 0.2 s later.
engine::Routine PlayerStats::PlayMoneySoundCor(int n) {
  if (n < kSecondSoundFrom) co_return;
  co_await engine::Wait(kSecondSoundDelay);
  PlayMoneySound();
  if (n <= kThirdSoundAbove) co_return;
  co_await engine::Wait(kThirdSoundDelay);
  PlayMoneySound();
}

void PlayerStats::PlayMoneySound() {
  // The sound service has no money sound yet; until it has, the call is noted here.
  RecordCall(calls, "AudioManager", "PlayMoneySound");
}

// Stores the match's gold: with 500 stored and 40 earned, a multiplier of 2 gives 580 and any
// other value 540. Call it once per match, since the earned total is not cleared and a second call
// would add it again.
void PlayerStats::AddFinalMoney(int multiplier) {
  if (multiplier == kDoubled) moneyEarnedThisMatch = SaturatingMul(kDoubled, moneyEarnedThisMatch);
  // Starts from the stored balance, not from money, which already contains the match's gold and
  // would count it twice.
  const int stored = prefs().GetInt(SaveKeys::kCurrentMoney, SaveDefaults::kCurrentMoney);
  prefs().SetInt(SaveKeys::kCurrentMoney, SaturatingAdd(stored, moneyEarnedThisMatch));
}

void PlayerStats::AddBluecoin(int value) { blueCoins = SaturatingAdd(blueCoins, value); }
void PlayerStats::AddExamTicket(int value) { examTickets = SaturatingAdd(examTickets, value); }

// --- belt exams -------------------------------------------------------------------------------

bool PlayerStats::RefusedWhileLeaving(std::string_view entry) const {
  // A missing menu counts as a refusal, so callers that get past this check can use menu_
  // directly.
  if (!menu_) {
    engine::Log::Info("PlayerStats: no menuScript on FrontPageCanvas, " + std::string(entry) + " ignored");
    return true;
  }
  return menu_->RefuseWhileLeaving(entry);
}

// The exam number indexes the experience table, so callers check IsBeltExam first.
bool PlayerStats::ExamAllowed(int exam) const {
  // Exams below the held belt can always be retaken; the held belt's needs a full bar, and a
  // higher belt's cap is never reached.
  return exam < currentBelt || experience == experienceToLevelAmounts[static_cast<std::size_t>(exam)];
}

void PlayerStats::CheckTicket(int exam) {
  if (!CurrentExam::IsBeltExam(exam)) {
    engine::Log::Info("CheckTicket: no belt exam " + std::to_string(exam));
    return;
  }
  if (RefusedWhileLeaving("CheckTicket")) return;
  engine::Object* statsObject = Find(MenuSceneName::kStatsManager);
  MenuStats* wallet = statsObject ? statsObject->GetComponent<MenuStats>() : nullptr;
  if (wallet == nullptr) engine::Log::Info("PlayerStats: no MenuStats on StatsManager");

  // Read again from the store, as the count loaded at creation may have changed since.
  examTickets = prefs().GetInt(SaveKeys::kExamTickets, 0);
  if (examTickets <= 0) {
    if (wallet) wallet->TicketNotEnough();
    return;
  }
  // Menu screens store experience themselves, so the values read at creation may be stale.
  currentBelt = ReadBelt();
  experience = prefs().GetInt(SaveKeys::kCurrentExperience, SaveDefaults::kCurrentExperience);
  if (!ExamAllowed(exam)) {
    warning_ = StartRoutine(NotEnoughXP());
    return;
  }
  // The ticket is taken only after every refusal has been ruled out. SetCurrentExam repeats the
  // same checks on the values just read, so a paid ticket goes on to a start.
  examTickets -= 1;
  prefs().SetInt(SaveKeys::kExamTickets, examTickets);
  SetCurrentExam(exam);
  if (wallet) wallet->UpdateTicketText();
}

void PlayerStats::SetCurrentExam(int i) {
  if (!CurrentExam::IsBeltExam(i)) {
    engine::Log::Info("SetCurrentExam: no belt exam " + std::to_string(i));
    return;
  }
  if (RefusedWhileLeaving("SetCurrentExam")) return;
  // Checked here too because this method is public and can be called without CheckTicket; called
  // that way it takes no ticket.
  if (!ExamAllowed(i)) {
    warning_ = StartRoutine(NotEnoughXP());
    return;
  }
  StopRoutine(warning_);  // an earlier refusal's blink would write over the cleared label
  ShowExperienceWarning(false);
  prefs().SetInt(SaveKeys::kDoingExam, DoingExamCode::kExamChosen);
  currentExam = i;
  prefs().SetInt(SaveKeys::kCurrentExam, i);
  menu_->AcceptExamStart();
  StartRoutine(SetExamAndLoad());
}

engine::Routine PlayerStats::SetExamAndLoad() {
  co_await engine::Wait(kExamLoadDelay);
  // The menu is tested again because it may have gone during the wait.
  if (menu_) menu_->LoadSceneNum(SceneIndex::kFight);
}

// Shows the warning three times for 0.2 s with 0.2 s gaps, 1 s in all, and leaves the label empty.
engine::Routine PlayerStats::NotEnoughXP() {
  for (int shown = 0; shown < kWarningShows; ++shown) {
    ShowExperienceWarning(true);
    co_await engine::Wait(kWarningBlink);
    ShowExperienceWarning(false);
    if (shown + 1 < kWarningShows) co_await engine::Wait(kWarningBlink);
  }
}

void PlayerStats::ShowExperienceWarning(bool on) {
  if (ExperienceText) ExperienceText->text = on ? kNotEnoughExperience : "";
}
