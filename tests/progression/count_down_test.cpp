/*
 * Checks how stored times turn into a running repair, a restock or a free shop item as the menu is
 * opened and shown. A case writes the machine's state and a start time set back by HoursAgo, then
 * opens the menu, which reads the store, so the writing has to come first. Two kinds of time are
 * kept apart: Seconds plays frames and drives the visible ticking, while clock().Advance moves the
 * time that stored starts are compared with. Results are read from the count-down's fields, its
 * text and bar, the machine and the store.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "progression/daily_shop_button.h"
#include "tests/progression/vending_fixture.h"

namespace {

struct CountDownTest : VendingTest {
  // Stores an empty machine under repair, with the restock time set equally far back. Up to 30
  // hours are used here, which stays below the restock limit, so a refill can only come from the
  // end of the repair.
  void OpenInRepair(double hoursSinceStart) {
    prefs().SetInt(SaveKeys::kRewardStatus, VendingMachine::kEmpty);
    prefs().SetInt(SaveKeys::kVendingRepairStatus, 1);
    prefs().SetString(SaveKeys::kRepairStartTime, HoursAgo(hoursSinceStart));
    prefs().SetString(SaveKeys::kVendingTimeOut, HoursAgo(hoursSinceStart));
    OpenMenu();
  }
  // The raw fields without leading zeros, as in "7:59:59"; the text on screen pads them to two
  // digits.
  std::string Left() {
    const CountDownManager& c = countDown();
    return std::to_string(c.hoursLeft) + ":" + std::to_string(c.minutesLeft) + ":" + std::to_string(c.secondsLeft);
  }
  std::string Shown() { return countDown().countDownText->text; }
  float Bar() { return countDown().countDownBar->fillAmount(); }
  // The live machine and the store must agree, so a refill that was never saved does not count.
  bool Refilled() { return machine().rewardStatus != VendingMachine::kEmpty && Int(SaveKeys::kRewardStatus) == machine().rewardStatus; }
  // Puts the count anywhere without waiting for it; the next tick goes on from these values.
  void Set(int h, int m, int s) {
    countDown().hoursLeft = h;
    countDown().minutesLeft = m;
    countDown().secondsLeft = s;
  }
};

// Only whole hours count. 32 h 59 min is cut to 32, which is not more than 32, while 33 is enough.
TEST_F(CountDownTest, AnUnfinishedMachineRestocksOnlyAfterMoreThan32WholeHoursAndNotInARepair) {
  struct Case {
    const char* name;
    double hours;
    bool repairing;
    bool refill;
  };
  const Case cases[] = {
      {"32 h 59 min", 32 + 59.0 / 60, false, false},
      {"33 h", 33, false, true},
      {"33 h in a repair", 33, true, false},
  };
  for (const Case& c : cases) {
    MakeWorld();
    prefs().SetInt(SaveKeys::kRewardStatus, c.repairing ? VendingMachine::kEmpty : 411111111);
    prefs().SetInt(SaveKeys::kVendingRepairStatus, c.repairing ? 1 : 0);
    // The repair began just an hour ago, so it cannot end by itself and refill the machine. What
    // is left to see is whether the restock wait is ignored during a repair.
    if (c.repairing) prefs().SetString(SaveKeys::kRepairStartTime, HoursAgo(1));
    prefs().SetString(SaveKeys::kVendingTimeOut, HoursAgo(c.hours));
    OpenMenu();
    EXPECT_EQ(machine().AmountActiveRewards() == 9, c.refill) << c.name;
    EXPECT_EQ(prefs().GetString(SaveKeys::kVendingTimeOut) == Now(), c.refill) << c.name;
  }
}

// Each part is taken from 7:59:59 separately, and the hours stop at 0. After 7 h 59 min that
// leaves 0:0:59. After 8 h 30 min 20 s the hours would be below zero and become 0, the minutes
// give 59 - 30 = 29 and the seconds 59 - 20 = 39. Nine whole hours are more than eight, so the
// repair is over.
TEST_F(CountDownTest, ARecomputedRepairCountsFromItsStartAndEndsAfterMoreThanEightWholeHours) {
  struct Case {
    const char* name;
    double hours;
    const char* left;  // "" when the repair is over
  };
  const Case cases[] = {
      {"just started", 0, "7:59:59"},
      {"7 h 59 min", 7 + 59.0 / 60, "0:0:59"},
      {"8 h 30 min", 8.5, "0:29:59"},
      {"8 h 30 min 20 s", 8.5 + 20.0 / 3600, "0:29:39"},
      {"9 h", 9, ""},
      {"30 h", 30, ""},
  };
  for (const Case& c : cases) {
    MakeWorld();
    OpenInRepair(c.hours);
    if (*c.left != '\0') {
      EXPECT_EQ(Left(), c.left) << c.name;
      EXPECT_EQ(Int(SaveKeys::kVendingRepairStatus), 1) << c.name;
    } else {
      EXPECT_TRUE(Refilled()) << c.name;
      EXPECT_EQ(Int(SaveKeys::kVendingRepairStatus), 0) << c.name;
      EXPECT_FALSE(prefs().HasKey(SaveKeys::kRepairStartTime)) << c.name;
    }
  }
  // Between eight and nine hours the count ends at nine: shown again half an hour later, it is over.
  MakeWorld();
  OpenInRepair(8.5);
  // Half an hour on top of 8.5 makes nine hours, and showing the machine compares the stored start
  // with the clock again.
  world->clock().Advance(30 * 60);
  ShowVending();
  EXPECT_TRUE(Refilled());
}

TEST_F(CountDownTest, TheClockTicksOnceASecondWhileItsPanelShows) {
  prefs().SetInt(SaveKeys::kRewardStatus, VendingMachine::kEmpty);  // emptied, no repair yet
  OpenMenu();
  EXPECT_EQ(prefs().GetString(SaveKeys::kRepairStartTime), Now());
  ShowVending();
  Seconds(1);
  EXPECT_EQ(Shown(), "TIME LEFT:      07:59:58");
  EXPECT_FLOAT_EQ(Bar(), 1);
  // The tick writes nothing to the store.
  const auto flushes = prefs().flushCount();
  Seconds(3);
  EXPECT_EQ(prefs().flushCount(), flushes);
  // A second start replaces the running clock: still one second a second.
  countDown().UpdateTimer();
  // The restart goes back to 7:59:59, because playing frames has not moved the clock, and two
  // ticks leave 57. Two counts running side by side would have taken four seconds off.
  Seconds(2);
  EXPECT_EQ(Left(), "7:59:57");
  // Hiding the screen stops the clock; showing it recomputes from the stored start.
  Click(MenuSceneName::kExitVendingBtn);
  Seconds(3);
  EXPECT_EQ(Left(), "7:59:57");
  world->clock().Advance(10);
  ShowVending();
  // 7:59:59 less the ten seconds the clock was moved; the seconds played as frames do not count.
  EXPECT_EQ(Left(), "7:59:49");
  // The bar shows whole hours left out of seven. One tick turns 2:00:00 into 1:59:59, so 1/7 is
  // shown, and 1:00:00 into 0:59:59, which shows 0.
  for (const auto& [hours, bar] : std::vector<std::pair<int, float>>{{2, 1.0f / 7}, {1, 0}}) {
    Set(hours, 0, 0);
    Seconds(1);
    EXPECT_FLOAT_EQ(Bar(), bar) << hours;
  }
  // A tick at zero ends the repair: the machine is refilled, the status cleared and the panel
  // hidden.
  Set(0, 0, 0);
  Seconds(1);
  EXPECT_TRUE(Refilled());
  EXPECT_EQ(Int(SaveKeys::kVendingRepairStatus), 0);
  EXPECT_FALSE(Object(MenuSceneName::kCountDownPanel)->activeSelf());
}

TEST_F(CountDownTest, KeyTTakesFourMinutesOffOnReleaseInDeveloperBuildsOnly) {
  for (const bool developer : {false, true}) {
    MakeWorld(developer);
    prefs().SetInt(SaveKeys::kRewardStatus, VendingMachine::kEmpty);
    OpenMenu();
    ShowVending();
    Frames(1);
    // With two minutes left, taking off four stops at 0 and leaves the ten seconds alone. Nothing
    // may change while the key is still held down.
    Set(0, 2, 10);
    world->input().QueueKeyDown(engine::Key::T);
    Frames(1);
    EXPECT_EQ(Left(), "0:2:10");
    world->input().QueueKeyUp(engine::Key::T);
    Frames(1);
    EXPECT_EQ(Left(), developer ? "0:0:10" : "0:2:10");
    Set(countDown().hoursLeft, countDown().minutesLeft, countDown().secondsLeft);
    Seconds(1);
    if (developer) {
      EXPECT_EQ(Shown(), "TIME LEFT:      00:00:09");
      // Never below 0, and the hours are not borrowed from.
      Set(3, 1, 0);
      world->input().QueueKeyDown(engine::Key::T);
      Frames(1);
      world->input().QueueKeyUp(engine::Key::T);
      Frames(1);
      EXPECT_EQ(Left(), "3:0:0");
    }
  }
}

// The first visit after the repair ran out refills inside the very call that shows the repair:
// the fresh machine keeps green lights and comes to rest, not in the repair look.
TEST_F(CountDownTest, ARepairEndingAsItIsShownLeavesAFullMachineAtRest) {
  // Nine hours are already over when the menu opens, so the lights are green before the machine is
  // shown. The second half opens at 8.5 hours, so there the repair ends in the showing itself.
  OpenInRepair(9);
  EXPECT_EQ(Lights(), "GGGGGGGGG");
  ShowVending();
  Frames(3);
  EXPECT_TRUE(machineAnim().IsInState("Idle"));
  EXPECT_FALSE(machineAnim().GetBool("repairing"));

  MakeWorld();
  OpenInRepair(8.5);
  world->clock().Advance(30 * 60);
  ShowVending();
  Frames(3);
  EXPECT_EQ(Lights(), "GGGGGGGGG");
  EXPECT_TRUE(machineAnim().IsInState("Idle"));
}

// Stored times that are absent, unreadable or ahead of the clock restart their wait from now.
TEST_F(CountDownTest, BadOrFutureStoredTimesRestartTheWaitAndGiveNothingAway) {
  const char* kGarbage = "31/31/2026 99:00:00";
  enum class Stored { Absent, Garbage, Future };
  for (const Stored stored : {Stored::Absent, Stored::Garbage, Stored::Future}) {
    // An absent time is simply not written. HoursAgo(-40) lies 40 hours ahead, further than the
    // waits tested here.
    auto put = [&](std::string_view key) {
      if (stored == Stored::Garbage) prefs().SetString(key, kGarbage);
      if (stored == Stored::Future) prefs().SetString(key, HoursAgo(-40));
    };
    const int cell = static_cast<int>(stored);
    // The restock time: no restock.
    MakeWorld();
    prefs().SetInt(SaveKeys::kRewardStatus, 411111111);
    put(SaveKeys::kVendingTimeOut);
    // Emptied right before the menu opens, so the message found below comes from this opening.
    engine::Log::Clear();
    OpenMenu();
    EXPECT_EQ(machine().rewardStatus, 411111111) << cell;
    // An absent restock time stays absent, while an unreadable or future one is replaced by the
    // present time.
    EXPECT_EQ(prefs().HasKey(SaveKeys::kVendingTimeOut), stored != Stored::Absent) << cell;
    if (stored != Stored::Absent) {
      EXPECT_EQ(prefs().GetString(SaveKeys::kVendingTimeOut), Now()) << cell;
    }
    EXPECT_TRUE(engine::Log::Contains("VendingTimeOut")) << cell;

    // The repair start: the repair restarts now.
    MakeWorld();
    prefs().SetInt(SaveKeys::kRewardStatus, VendingMachine::kEmpty);
    prefs().SetInt(SaveKeys::kVendingRepairStatus, 1);
    // The restock time is valid here, which leaves the repair start as the one bad value.
    prefs().SetString(SaveKeys::kVendingTimeOut, Now());
    put(SaveKeys::kRepairStartTime);
    engine::Log::Clear();
    OpenMenu();
    EXPECT_EQ(Left(), "7:59:59") << cell;
    EXPECT_EQ(prefs().GetString(SaveKeys::kRepairStartTime), Now()) << cell;
    EXPECT_EQ(machine().rewardStatus, VendingMachine::kEmpty) << cell;
    EXPECT_TRUE(engine::Log::Contains("RepairStartTime")) << cell;

    // The free item's time: a paid item, the time stored as now.
    MakeWorld();
    put(SaveKeys::kFreeShopItemTime);
    engine::Log::Clear();
    OpenMenu();
    ShowShop();
    Frames(1);
    ShopManager* shop = Get<ShopManager>(MenuSceneName::kEmptyGOShop);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->dailyButton);
    EXPECT_EQ(shop->dailyButton->freeOrPaid, DailyShopButton::kPaid) << cell;
    EXPECT_EQ(prefs().GetString(SaveKeys::kFreeShopItemTime), Now()) << cell;
    EXPECT_TRUE(engine::Log::Contains("FreeShopItemTime")) << cell;
    // The unreadable text itself must be in the log, so that the bad value can be found.
    if (stored == Stored::Garbage) {
      EXPECT_TRUE(engine::Log::Contains(kGarbage)) << cell;
    }
  }
}

TEST_F(CountDownTest, PauseAndResumeEachStoreTheLastTime) {
  OpenMenu();
  for (const bool paused : {true, false}) {
    // Both keys are removed in each round, so what the pause wrote cannot pass for the work of the
    // resume.
    prefs().DeleteKey(SaveKeys::kLastMinute);
    prefs().DeleteKey(SaveKeys::kLastSavedTime);
    // 61 seconds carry the clock into another minute, so a minute kept from before would not
    // match.
    world->clock().Advance(61);
    world->NotifyApplicationPause(paused);
    EXPECT_EQ(prefs().GetString(SaveKeys::kLastSavedTime), Now()) << paused;
    EXPECT_EQ(Int(SaveKeys::kLastMinute), world->clock().UtcNow().minute()) << paused;
  }
}

}  // namespace
