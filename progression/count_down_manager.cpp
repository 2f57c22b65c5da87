/*
 * Counts down the machine's repair and refills it once enough real time has gone by. The stored
 * UTC times are the lasting record, and the hours, minutes and seconds fields are a working copy
 * for display. UpdateRepairTimer starts a repair or rebuilds that copy from the stored start, then
 * a routine takes off a second at a time until FinishedWaiting refills the machine. The restock
 * stamp is separate: CheckTimeOutOnVending compares it with the clock and holds back while a
 * repair is on.
 */
#include "progression/count_down_manager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/stored_time.h"
#include "progression/vending_machine.h"

namespace {
// A machine left unfinished this many whole hours refills at the next check.
constexpr std::int64_t kRestockAfterHours = 32;
// A recomputed repair ends once more than this many whole hours have passed.
constexpr std::int64_t kRepairHours = 8;
// A repair shows 7:59:59 at its start; the bar is hours left over this.
constexpr int kRepairHoursShown = 7;
constexpr int kLastMinuteOrSecond = 59;
constexpr float kClockStep = 1;
// Key T takes this many minutes off the time shown.
constexpr int kDevMinutesOff = 4;
constexpr std::int64_t kSecondsPerHour = 3600;

std::string TwoDigits(int value) {
  // Sixteen bytes hold any 32-bit int with its sign; 7 becomes "07".
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}
}  // namespace

void CountDownManager::Awake() { FindChildren(); }

void CountDownManager::Start() {
  // The stamp is stored on the first run so that the wait for a refill has a fixed beginning.
  if (!prefs().HasKey(SaveKeys::kVendingTimeOut)) {
    prefs().SetString(SaveKeys::kVendingTimeOut, engine::Clock::Format(clock().UtcNow()));
  }
  if (!prefs().HasKey(SaveKeys::kVendingRepairStatus)) prefs().SetInt(SaveKeys::kVendingRepairStatus, 0);
  repairingStatus = prefs().GetInt(SaveKeys::kVendingRepairStatus, 0);
  repairingVending = repairingStatus != 0;
  CheckTimeOutOnVending();
}

void CountDownManager::FindChildren() {
  // Both must be present to skip the search, so a missing child is looked for again on the next
  // call.
  if (countDownText && countDownBar) return;
  engine::Transform* timer = transform().Find(MenuSceneName::kCountDownTimer);
  engine::Transform* bar = transform().Find(MenuSceneName::kCountDownBar);
  countDownText = timer ? timer->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
  countDownBar = bar ? bar->gameObject().GetComponentInChildren<engine::Image>(true) : nullptr;
  if (!countDownText) engine::Log::Warn("CountDownManager: CountDownTimer is missing");
  if (!countDownBar) engine::Log::Warn("CountDownManager: CountDownBar is missing");
}

// Looks the machine up on first use and keeps it. A failed search returns null and is repeated
// next time, so callers test the result.
VendingMachine* CountDownManager::machine() {
  if (!vendingMachineManager) {
    engine::Object* found = Find(MenuSceneName::kVendingManager);
    vendingMachineManager = found ? found->GetComponent<VendingMachine>() : nullptr;
    if (!vendingMachineManager) engine::Log::Warn("CountDownManager: VendingManager is missing");
  }
  return vendingMachineManager.get();
}

void CountDownManager::CheckTimeOutOnVending() {
  timeOutTime = StoredTime::Read(prefs(), clock(), SaveKeys::kVendingTimeOut, StoredTime::WhenAbsent::UseNow);
  const bool repairing = prefs().GetInt(SaveKeys::kVendingRepairStatus, 0) != 0;
  // The comparison is strict on whole hours: 32 hours 59 minutes does not refill, 33 hours does.
  if (StoredTime::WholeHoursSince(clock(), timeOutTime) > kRestockAfterHours && !repairing) TimedOut();
}

void CountDownManager::TimedOut() {
  engine::Log::Info("restock on timedOut");
  if (VendingMachine* vending = machine()) vending->SetNewRewards();
  // The stamp moves on even when no machine was found, so the next check counts from now.
  timeOutTime = clock().UtcNow();
  prefs().SetString(SaveKeys::kVendingTimeOut, engine::Clock::Format(timeOutTime));
}

void CountDownManager::SetNewValues() {
  engine::Log::Info("SET NEW");
  prefs().SetInt(SaveKeys::kVendingRepairStatus, 0);
  timeOutTime = clock().UtcNow();
  prefs().SetString(SaveKeys::kVendingTimeOut, engine::Clock::Format(timeOutTime));
  prefs().DeleteKey(SaveKeys::kRepairStartTime);
}

void CountDownManager::UpdateRepairTimer() {
  FindChildren();
  repairingStatus = prefs().GetInt(SaveKeys::kVendingRepairStatus, 0);
  repairingVending = repairingStatus != 0;
  if (!repairingVending) {
    hoursLeft = kRepairHoursShown;
    minutesLeft = kLastMinuteOrSecond;
    secondsLeft = kLastMinuteOrSecond;
    // This must be true before SetStartTime starts the clock, because UpdateClock leaves its loop
    // as soon as it is false.
    repairingVending = true;
    repairingStatus = 1;
    prefs().SetInt(SaveKeys::kVendingRepairStatus, 1);
    SetStartTime();
    return;
  }
  repairStartTime = StoredTime::Read(prefs(), clock(), SaveKeys::kRepairStartTime, StoredTime::WhenAbsent::StoreNow);
  const engine::TimeSpan span = clock().UtcNow() - repairStartTime;
  const std::int64_t hours = span.totalSeconds() / kSecondsPerHour;
  if (hours > kRepairHours) {
    repairingVending = false;
    repairingStatus = 0;
    prefs().SetInt(SaveKeys::kVendingRepairStatus, 0);
    if (VendingMachine* vending = machine()) vending->SetNewRewards();
    engine::Log::Info("DONE");
    return;
  }
  const int wholeHours = static_cast<int>(hours);
  // Elapsed time is taken from 7:59:59 part by part, with no borrowing needed: 2:10:05 gone leaves
  // 5:49:54. In hour 8 the subtraction would give -1, so the hours are held at 0.
  hoursLeft = std::max(0, kRepairHoursShown - wholeHours);
  minutesLeft = std::max(0, kLastMinuteOrSecond - span.Minutes());
  secondsLeft = std::max(0, kLastMinuteOrSecond - span.Seconds());
  engine::Log::Info("total S = " + std::to_string(span.totalSeconds()));
  engine::Log::Info("diff H = " + std::to_string(wholeHours));
  engine::Log::Info("diff M = " + std::to_string(span.Minutes()));
  engine::Log::Info("diff S = " + std::to_string(span.Seconds()));
  engine::Log::Info("total S2 = " + std::to_string((hoursLeft * 60 + minutesLeft) * 60 + secondsLeft));
  StartClock();
}

void CountDownManager::UpdateTimer() { UpdateRepairTimer(); }

void CountDownManager::SetStartTime() {
  repairStartTime = clock().UtcNow();
  const std::string text = engine::Clock::Format(repairStartTime);
  prefs().SetString(SaveKeys::kRepairStartTime, text);
  engine::Log::Info("repair start time: " + text);
  StartClock();
}

// One clock at a time: a restarted clock replaces the running one, so the time left still falls
// one second a second.
void CountDownManager::StartClock() {
  if (clock_.running()) StopRoutine(clock_);
  clock_ = StartRoutine(UpdateClock());
}

engine::Routine CountDownManager::UpdateClock() {
  while (repairingVending) {
    // The wait comes first, so the starting time stands for a full second before it drops.
    co_await engine::Wait(kClockStep);
    ClockStep();
  }
}

void CountDownManager::ClockStep() {
  // Borrows run from seconds up to hours: 5:00:00 becomes 4:59:59. At 0:00:00 nothing is taken
  // off, so the fields never go below zero here.
  if (hoursLeft > 0 || minutesLeft > 0 || secondsLeft > 0) --secondsLeft;
  if (secondsLeft < 0) {
    --minutesLeft;
    secondsLeft = kLastMinuteOrSecond;
  }
  if (minutesLeft < 0) {
    --hoursLeft;
    minutesLeft = kLastMinuteOrSecond;
  }
  if (hoursLeft <= 0 && minutesLeft <= 0 && secondsLeft <= 0) FinishedWaiting();
  ShowTimeLeft();
}

void CountDownManager::ShowTimeLeft() {
  if (countDownText) {
    countDownText->text =
        "TIME LEFT:      " + TwoDigits(hoursLeft) + ":" + TwoDigits(minutesLeft) + ":" + TwoDigits(secondsLeft);
  }
  // The bar moves in hourly steps: 7 hours fill it, 5 give about 0.71, and the last hour shows it
  // empty. The cast avoids integer division.
  if (countDownBar) countDownBar->SetFillAmount(static_cast<float>(hoursLeft) / kRepairHoursShown);
}

void CountDownManager::FinishedWaiting() {
  engine::Log::Info("restock");
  if (VendingMachine* vending = machine()) vending->SetNewRewards();
  // Clearing this ends the UpdateClock loop, and the stored 0 makes the next UpdateRepairTimer
  // begin a new repair.
  repairingVending = false;
  repairingStatus = 0;
  prefs().SetInt(SaveKeys::kVendingRepairStatus, 0);
}

void CountDownManager::Update() {
  // Only the minutes shown change, without borrowing from the hours: 3 becomes 0. The stored start
  // is untouched, so a recomputed repair undoes the skip.
  if (input().GetDevKeyUp(engine::Key::T)) minutesLeft = std::max(0, minutesLeft - kDevMinutesOff);
}

void CountDownManager::OnApplicationQuit() { SaveLastTime(); }

void CountDownManager::OnApplicationPause(bool /*paused*/) { SaveLastTime(); }

// The countdown does not rely on these two values; it is rebuilt from the stored repair start.
void CountDownManager::SaveLastTime() {
  const engine::DateTime now = clock().UtcNow();
  prefs().SetInt(SaveKeys::kLastMinute, now.minute());
  prefs().SetString(SaveKeys::kLastSavedTime, engine::Clock::Format(now));
}
