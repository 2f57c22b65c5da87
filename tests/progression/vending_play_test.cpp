/*
 * Plays the vending machine from the fill to the repair. The first tests check how a refill
 * spreads the tiers over the nine slots; the others open the screen with a chosen status, script
 * the draws and press INSERT COIN. The press settles the coin, the slot and the credits at once,
 * and the show that follows only presents them, which is why an app ended midway loses nothing.
 * Until the rewards are open, further presses and the exit are ignored; closing the last chest
 * starts the repair.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "tests/progression/vending_fixture.h"

namespace {

// Counts taken slots under 4 as well, so comparing with a map of 1, 2 and 3 also proves that no
// slot is empty.
std::map<int, int> TierCounts(int status) {
  std::map<int, int> counts;
  for (int n = 0; n < VendingMachine::kSlots; ++n) ++counts[VendingMachine::NthDigit(status, n)];
  return counts;
}

// The fill happens on loading the menu, while the vending screen is still hidden, and a machine
// that was never repaired gets no repair start time.
TEST_F(VendingTest, FirstMenuLoadFillsTheMachineAndCreatesItsKeys) {
  OpenMenu();
  const int status = Int(SaveKeys::kRewardStatus);
  EXPECT_EQ(status, machine().rewardStatus);
  EXPECT_EQ(TierCounts(status), (std::map<int, int>{{1, 4}, {2, 3}, {3, 2}}));
  EXPECT_EQ(prefs().GetString(SaveKeys::kVendingTimeOut), Now());
  EXPECT_EQ(Int(SaveKeys::kVendingRepairStatus), 0);
  EXPECT_EQ(Int(SaveKeys::kVendingGinseng), 0);
  EXPECT_FALSE(prefs().HasKey(SaveKeys::kRepairStartTime));
  EXPECT_FALSE(VendingShown());
}

TEST_F(VendingTest, EveryRefillPlacesFourCommonsThreeRaresTwoEpicsWithMatchingLightsAndSprites) {
  OpenMenu();
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    random().InitState(seed);
    machine().SetNewRewards();
    const int status = machine().rewardStatus;
    ASSERT_EQ(TierCounts(status), (std::map<int, int>{{1, 4}, {2, 3}, {3, 2}})) << "seed " << seed;
    EXPECT_EQ(Int(SaveKeys::kRewardStatus), status);
    EXPECT_EQ(Lights(), "GGGGGGGGG");
    EXPECT_EQ(machine().rewardsList2.size(), 9u);
    for (int slot = 0; slot < VendingMachine::kSlots; ++slot) {
      // NthDigit counts from the right and slots from the left, so slot 0 is digit 8.
      const int tier = VendingMachine::NthDigit(status, 8 - slot);
      EXPECT_EQ(machine().rewardsGO[static_cast<std::size_t>(slot)]->sprite,
                machine().rewardSprites[static_cast<std::size_t>(tier - 1)])
          << "seed " << seed << " slot " << slot;
    }
  }
}

// Scripted draws through both exhausted-tier branches: one tier gone (the draw skips it), then two.
TEST_F(VendingTest, RefillDrawsAmongTheTiersThatStillHaveChests) {
  struct Case {
    const char* name;
    std::vector<int> draws;
    int expected;
  };
  // Two draws in each case place no chest but find their tier used up. In the first, 3, 3 place
  // the epics, the third 3 finds none left, 2, 2, 2 place the rares and the fourth 2 finds none;
  // the four commons then need no draw. In the second, seven draws place chests, two find a tier
  // empty, and the two epics follow without a draw.
  const Case cases[] = {
      // Epics run out first (e = 3: r 1..2 kept), then rares: the rest are commons.
      {"epic then rare exhausted", {3, 3, 3, 2, 2, 2, 2}, 332221111},
      // Commons run out first (e = 1: r raised by one), then rares: the rest are epics.
      {"common then rare exhausted", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 111122233},
  };
  OpenMenu();
  for (const Case& c : cases) {
    random().ClearScript();
    for (int d : c.draws) random().ScriptInts({d});
    // Cleared so that the message about two used-up tiers must come from this refill.
    engine::Log::Clear();
    machine().SetNewRewards();
    EXPECT_EQ(machine().rewardStatus, c.expected) << c.name;
    EXPECT_EQ(random().scriptedIntsLeft(), 0u) << c.name;
    EXPECT_TRUE(engine::Log::Contains("except length: 2")) << c.name;
  }
}

struct PlayTest : VendingTest {
  // Slot 0 epic, slot 1 rare, slot 2 common, the rest taken.
  void OpenWithChests(int coins, int status = 321444444) {
    // The keys go in before the menu loads, because the machine takes its slots from them at that
    // point. The time stamp is the current time, as after a first fill.
    prefs().SetInt(SaveKeys::kBlueCoins, coins);
    prefs().SetInt(SaveKeys::kRewardStatus, status);
    prefs().SetString(SaveKeys::kVendingTimeOut, Now());
    OpenMenu();
    ShowVending();
    Frames(1);
  }
  // The next play opens the chest at `index` of the remaining ones and its rewards hold no blue
  // coin (epic "exp", rare "examTicket" or "money", common "money" or "exp"), so the stored coins
  // show only what the press took, whatever draws the menu made before.
  void ScriptPlayWithoutCoins(int index = 0) {
    ASSERT_LT(static_cast<std::size_t>(index), machine().rewardsList2.size());
    const int tier = machine().rewardsList2[static_cast<std::size_t>(index)].tier;
    // The press draws the chest first and then its rewards from the highest tier down, so the
    // script follows that order.
    random().ScriptInts({index});
    if (tier == 3) {
      // 50 is the epic "exp". Without exp the rare table has money at 0 to 39, so 45 is
      // "examTicket", and 10 is the common "money".
      random().ScriptInts({50, 45, 10});
    } else if (tier == 2) {
      // The rare "money" leaves the common table without money, so the second 0 is "exp".
      random().ScriptInts({0, 0});
    } else {
      random().ScriptInts({0});
    }
  }
};

// The epic draws: k 0 (slot 0), epic "exp", rare "examTicket", common "money".
constexpr int kEpicDraws[] = {0, 50, 45, 10};

// No frame runs after the click, so everything checked here was done inside the press. The 3 of
// slot 0 becomes 4, and the credits are the common 5 money, the rare 2 tickets and the epic 20
// experience, in that order.
TEST_F(PlayTest, ThePressSettlesCoinSlotAndEveryCreditAtOnce) {
  OpenWithChests(5);
  for (int d : kEpicDraws) random().ScriptInts({d});
  wallet().calls.clear();  // entering the home screen showed the gold
  Click(MenuSceneName::kInsertCoinBtn);
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 4);
  EXPECT_EQ(CoinLabel(), "4");
  EXPECT_EQ(Int(SaveKeys::kRewardStatus), 421444444);
  EXPECT_EQ(Int(SaveKeys::kCurrentMoney, 0), 5);
  EXPECT_EQ(Int(SaveKeys::kExamTickets, 0), 2);
  EXPECT_EQ(Int(SaveKeys::kCurrentExperience, 0), 20);
  EXPECT_EQ(wallet().calls, (std::vector<std::string>{"AddMoney(5)", "AddTicket(2)", "AddExp(20)"}));
  EXPECT_FALSE(Get<engine::Button>(MenuSceneName::kExitVendingBtn)->interactable);
  EXPECT_FALSE(Object(MenuSceneName::kRewardsPrime)->activeSelf());
}

// When each beat of the show is first seen, in seconds after the press.
struct Beats {
  // -1 means not seen yet, so a beat that never comes fails its time check.
  double insertState = -1, redLights = -1, shakeState = -1, fallStart = -1, fallEnd = -1, doorState = -1,
         chestOpen = -1, imageHidden = -1, rewardOpened = -1;
  std::vector<double> displays;
  float fallen = 0;
};

// Steps frame by frame until the rewards are open, or for 9 s at most, and notes when each state
// is first seen. The slot must be the one the scripted draw opens, as only its image is followed;
// openState is the chest animation of its tier.
Beats Watch(PlayTest& t, int slot, const char* openState) {
  Beats b;
  engine::RectTransform& chest = t.machine().rewardsGO[static_cast<std::size_t>(slot)]->rectTransform();
  const float top = chest.anchoredPosition.y;
  float last = top;
  int shown = 0;
  for (int frame = 1; frame <= 60 * 9 && b.rewardOpened < 0; ++frame) {
    t.Frames(1);
    const double at = frame / 60.0;
    auto first = [at](double& slotTime, bool now) {
      if (now && slotTime < 0) slotTime = at;
    };
    first(b.insertState, t.machineAnim().IsInState("InsertCoin"));
    first(b.redLights, t.Lights() == "RRRRRRRRR");
    first(b.shakeState, t.machineAnim().IsInState("Shake"));
    const float y = chest.anchoredPosition.y;
    // A smaller y is lower on the screen. fallStart keeps the first frame that moves down, while
    // fallEnd is overwritten by each one and so ends as the last.
    if (y < last) {
      first(b.fallStart, true);
      b.fallEnd = at;
    }
    last = y;
    first(b.doorState, t.machineAnim().IsInState("DoorOpen"));
    first(b.chestOpen, t.chestAnim().IsInState(openState));
    first(b.imageHidden, !chest.gameObject().activeSelf());
    int now = 0;
    for (const auto& d : t.machine().rewardFromChest) now += d.root->activeSelf() ? 1 : 0;
    // Notes one time per display; two that appear in the same frame get the same time.
    for (; shown < now; ++shown) b.displays.push_back(at);
    first(b.rewardOpened, t.machine().rewardOpened);
  }
  b.fallen = top - chest.anchoredPosition.y;
  return b;
}

// A beat is seen only at a frame's end, so it may come one frame late; the small extra absorbs
// rounding.
constexpr double kFrame = 1.0 / 60 + 1e-6;

// The displays follow each other by 0.4 s, and the rewards open 1 s after the last of them: 5.9,
// 6.3, 6.7, then 7.7. A common chest has one display and so opens at 6.9.
TEST_F(PlayTest, AnEpicPlayShowsItsBeatsOnTime) {
  OpenWithChests(5);
  for (int d : kEpicDraws) random().ScriptInts({d});
  Click(MenuSceneName::kInsertCoinBtn);
  const Beats b = Watch(*this, 0, "OpenEpic");
  EXPECT_NEAR(b.insertState, 0.2, kFrame);
  EXPECT_NEAR(b.redLights, 1.4, kFrame);
  EXPECT_NEAR(b.shakeState, 2.3, kFrame);
  EXPECT_NEAR(b.fallStart, 2.8, kFrame);
  EXPECT_NEAR(b.fallEnd, 3.6, kFrame);
  EXPECT_NEAR(b.fallen, 335, 10);
  EXPECT_NEAR(b.doorState, 3.6, 2 * kFrame);
  EXPECT_NEAR(b.chestOpen, 4.9, 2 * kFrame);
  EXPECT_NEAR(b.imageHidden, 5.0, kFrame);
  ASSERT_EQ(b.displays.size(), 3u);
  EXPECT_NEAR(b.displays[0], 5.9, 2 * kFrame);
  EXPECT_NEAR(b.displays[1], 6.3, 2 * kFrame);
  EXPECT_NEAR(b.displays[2], 6.7, 2 * kFrame);
  EXPECT_NEAR(b.rewardOpened, 7.7, 2 * kFrame);
  EXPECT_EQ(Count(sounds().calls, "PlayBoughtItem"), 3);
  EXPECT_EQ(Count(sounds().calls, "PlayInsertCoin"), 1);
  EXPECT_EQ(Count(sounds().calls, "PlayKickMachine"), 1);
  // Green marks the chests left in slots 1 and 2; slot 0 has just been emptied and is white like
  // the taken ones.
  EXPECT_EQ(Lights(), "WGGWWWWWW");
  EXPECT_TRUE(Get<engine::Button>(MenuSceneName::kChestExitBtn)->interactable);
}

TEST_F(PlayTest, ACommonPlayShowsOneRewardAndOpensSooner) {
  OpenWithChests(5);
  random().ScriptInts({2, 0});  // k 2: slot 2, the common; common draw "money"
  Click(MenuSceneName::kInsertCoinBtn);
  const Beats b = Watch(*this, 2, "OpenCommon");
  ASSERT_EQ(b.displays.size(), 1u);
  EXPECT_NEAR(b.displays[0], 5.9, 2 * kFrame);
  EXPECT_NEAR(b.rewardOpened, 6.9, 2 * kFrame);
  EXPECT_EQ(machine().rewardFromChest[0].label->text, "money + 5");
}

// The second press comes 1 s into the show and must cost nothing, so 4 coins remain. ExitScreen
// works only once rewardOpened is set, and then makes the machine ready for the next coin.
TEST_F(PlayTest, DuringAPlayPressesAndExitDoNothingUntilTheRewardsAreShown) {
  OpenWithChests(5);
  ScriptPlayWithoutCoins();
  Click(MenuSceneName::kInsertCoinBtn);
  Seconds(1);
  Click(MenuSceneName::kInsertCoinBtn);
  machine().ExitScreen();
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 4);
  EXPECT_TRUE(machine().coinInserted);
  ASSERT_TRUE(RunUntilRewardOpened());
  machine().ExitScreen();
  EXPECT_FALSE(machine().coinInserted);
  EXPECT_TRUE(Get<engine::Button>(MenuSceneName::kExitVendingBtn)->interactable);
  EXPECT_FALSE(machine().rewardFromChest[0].root->activeSelf());
  Frames(2);
  EXPECT_TRUE(machineAnim().IsInState("Idle"));
  EXPECT_TRUE(chestAnim().IsInState("Hidden"));
  // A trigger left set would fire in the next play and skip part of its show.
  for (const char* trigger : {"exit", "repairing", "insertcoin", "shake", "opendoor"}) {
    EXPECT_FALSE(machineAnim().GetBool(trigger)) << trigger;
  }
  for (const char* trigger : {"openCommon", "openRare", "openEpic", "exit"}) EXPECT_FALSE(chestAnim().GetBool(trigger)) << trigger;
}

// An app ended at any moment of the show keeps what the coin bought.
TEST_F(PlayTest, EndingTheAppMidPlayKeepsCoinSlotAndRewards) {
  // The moments fall before the lights turn red, while the chest is falling, and between the first
  // and second display.
  for (const double quitAt : {0.5, 2.9, 6.0}) {
    TempStoreFile file("vending_quit");
    MakeWorld(false, file.path);
    OpenWithChests(5);
    for (int d : kEpicDraws) random().ScriptInts({d});
    Click(MenuSceneName::kInsertCoinBtn);
    Seconds(quitAt);
    world->NotifyApplicationQuit();
    MakeWorld(false, file.path);
    // Read before the menu opens, so the values come from the file and not from anything the
    // machine does on loading.
    EXPECT_EQ(Int(SaveKeys::kBlueCoins), 4) << quitAt;
    EXPECT_EQ(Int(SaveKeys::kRewardStatus), 421444444) << quitAt;
    EXPECT_EQ(Int(SaveKeys::kCurrentMoney, 0), 5) << quitAt;
    EXPECT_EQ(Int(SaveKeys::kExamTickets, 0), 2) << quitAt;
    EXPECT_EQ(Int(SaveKeys::kCurrentExperience, 0), 20) << quitAt;
    OpenMenu();
    EXPECT_EQ(machine().rewardsList2.size(), 2u) << quitAt;
  }
}

TEST_F(PlayTest, WithNoCoinThePressSoundsTheErrorAndFlashesTheCount) {
  OpenWithChests(0);
  Click(MenuSceneName::kInsertCoinBtn);
  EXPECT_EQ(Count(sounds().calls, "PlayErrorMachine"), 1);
  // Each colour change and the time it is first seen.
  auto letter = [this] { return CoinColor().r == 1 ? 'R' : 'B'; };
  // The first entry is taken before a frame runs, so the press itself must turn the count red.
  // Three flashes follow, each 0.2 s red and 0.1 s apart, and the loop runs on to 1 s to show that
  // no fourth one comes.
  std::vector<std::pair<char, double>> changes = {{letter(), 0.0}};
  for (int frame = 1; frame <= 60; ++frame) {
    Frames(1);
    if (letter() != changes.back().first) changes.emplace_back(letter(), frame / 60.0);
  }
  const std::vector<std::pair<char, double>> expected = {{'R', 0}, {'B', 0.2}, {'R', 0.3}, {'B', 0.5}, {'R', 0.6}, {'B', 0.8}};
  ASSERT_EQ(changes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(changes[i].first, expected[i].first) << i;
    EXPECT_NEAR(changes[i].second, expected[i].second, kFrame) << i;
  }
  EXPECT_EQ(Int(SaveKeys::kRewardStatus), 321444444);
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 0);
  EXPECT_FALSE(machine().coinInserted);
}

TEST_F(PlayTest, TheLastCoinPlaysWithoutTheErrorOrTheFlash) {
  OpenWithChests(1);
  ScriptPlayWithoutCoins();
  Click(MenuSceneName::kInsertCoinBtn);
  EXPECT_TRUE(machine().coinInserted);
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 0);
  EXPECT_EQ(Count(sounds().calls, "PlayErrorMachine"), 0);
  // 0.1 s lies inside the first red phase of an error flash, so a wrongly started one would show
  // here.
  Seconds(0.1);
  EXPECT_EQ(CoinColor().r, 0);
}

// The machine was made with no coins and ableToInsertCoin is false, so the press has to read the
// stored coins again instead of trusting that flag.
TEST_F(PlayTest, ACoinArrivingAfterTheMachineWasMadePlaysAtTheNextPress) {
  OpenWithChests(0);
  ASSERT_FALSE(machine().ableToInsertCoin);
  prefs().SetInt(SaveKeys::kBlueCoins, 1);  // as the coin ad does
  ScriptPlayWithoutCoins();
  Click(MenuSceneName::kInsertCoinBtn);
  EXPECT_TRUE(machine().coinInserted);
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 0);
  EXPECT_EQ(Count(sounds().calls, "PlayErrorMachine"), 0);
}

TEST_F(PlayTest, ClosingTheLastChestStartsTheRepair) {
  // Only slot 8 holds a chest, so this play empties the machine.
  OpenWithChests(3, 444444441);
  Click(MenuSceneName::kInsertCoinBtn);
  ASSERT_TRUE(RunUntilRewardOpened());
  machine().ExitScreen();
  EXPECT_EQ(Lights(), "RRRRRRRRR");
  EXPECT_FALSE(machine().ableToInsertCoin);
  EXPECT_TRUE(Object(MenuSceneName::kCountDownPanel)->activeSelf());
  EXPECT_EQ(Int(SaveKeys::kVendingRepairStatus), 1);
  EXPECT_EQ(prefs().GetString(SaveKeys::kRepairStartTime), Now());
  // By now the animator has reached Repairing and used up both triggers, so neither can pull it
  // out of the repair later.
  Frames(3);
  EXPECT_TRUE(machineAnim().IsInState("Repairing"));
  EXPECT_FALSE(machineAnim().GetBool("exit"));
  EXPECT_FALSE(machineAnim().GetBool("repairing"));
  Click(MenuSceneName::kInsertCoinBtn);
  EXPECT_FALSE(machine().coinInserted);
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 2);
}

// E refills (even in a repair, which it clears), F re-reads the slots, H presses INSERT COIN;
// during a play they only say why they did nothing.
TEST_F(PlayTest, DeveloperKeysActOnTheShownMachineButNotDuringAPlay) {
  // Down and up go in separate frames, so each press is seen as a new one.
  auto press = [this](engine::Key key) {
    world->input().QueueKeyDown(key);
    Frames(1);
    world->input().QueueKeyUp(key);
    Frames(1);
  };
  MakeWorld(true);
  OpenWithChests(3, VendingMachine::kEmpty);
  ASSERT_EQ(Int(SaveKeys::kVendingRepairStatus), 1);
  press(engine::Key::E);
  EXPECT_EQ(machine().AmountActiveRewards(), 9);
  EXPECT_EQ(Int(SaveKeys::kVendingRepairStatus), 0);
  EXPECT_FALSE(prefs().HasKey(SaveKeys::kRepairStartTime));
  // Scripted after the refill, because the draws depend on the tier of the first chest now in the
  // list.
  ScriptPlayWithoutCoins();
  press(engine::Key::H);
  ASSERT_TRUE(machine().coinInserted);
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 2);
  const int status = machine().rewardStatus;
  engine::Log::Clear();
  press(engine::Key::E);
  press(engine::Key::H);
  EXPECT_EQ(machine().rewardStatus, status);
  EXPECT_EQ(Int(SaveKeys::kBlueCoins), 2);
  EXPECT_TRUE(engine::Log::Contains("developer key ignored during a play"));
  // A player build has no such keys.
  MakeWorld(false);
  OpenWithChests(3);
  press(engine::Key::H);
  EXPECT_FALSE(machine().coinInserted);
}

}  // namespace
