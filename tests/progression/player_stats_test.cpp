/*
 * Checks how PlayerStats takes the player's progress out of the preferences, which changes it
 * writes back, and which it holds in memory. Stored values have to be in place before a scene is
 * opened, because the holder reads them as it is created; most tests seed the store, open a scene,
 * call the holder and then compare store and memory. FightHolderTest builds a minimal fight scene
 * whose recorded calls stand for sounds and bar movement. The last test works on a real SQLite
 * file across two worlds, with values of the wrong size or type written in between.
 */
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/core/object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "fight/exp_bar.h"
#include "presentation/audio_manager.h"
#include "progression/player_stats.h"
#include "tests/progression/progression_fixture.h"

namespace {

// Counts whole entries, so a call recorded with arguments is matched only by the same arguments.
int CountOf(const std::vector<std::string>& calls, const std::string& entry) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), entry));
}

// The progress holder as the fight scene holds it, with its sound service beside it.
struct FightHolderTest : ProgressionTest {
  PlayerStats* stats = nullptr;
  ExpBar* bar = nullptr;

  // Has to run before OpenFight, since the holder takes both values from the store when it is
  // created.
  void Seed(int belt, int experience) {
    prefs().SetInt(SaveKeys::kCurrentBelt, belt);
    prefs().SetInt(SaveKeys::kCurrentExperience, experience);
  }
  // Holds just the sound service, the holder and the experience bar. The bar is handed to the
  // holder by hand, because no scene file wires the two together here.
  void OpenFight() {
    world.LoadSceneNow(SceneIndex::kFight, "Fight", [](engine::Scene& s) {
      s.CreateObject(std::string(SceneName::kAudioManager)).AddComponent<AudioManager>();
      s.CreateObject(std::string(SceneName::kPlayerStats)).AddComponent<PlayerStats>();
      s.CreateObject("EndScreenExpBar").AddComponent<ExpBar>();
    });
    stats = Get<PlayerStats>(SceneName::kPlayerStats);
    ASSERT_NE(stats, nullptr);
    bar = Get<ExpBar>("EndScreenExpBar");
    stats->expBar = bar;
  }
  int Sounds() const { return CountOf(stats->calls, "PlayMoneySound"); }
  // Keeps the calls that begin with "AddExp" and drops the bar's other ones. Searching backwards
  // from position 0 can match only at the very start, which makes it a prefix test.
  std::vector<std::string> BarCalls() const {
    std::vector<std::string> out;
    std::copy_if(bar->calls.begin(), bar->calls.end(), std::back_inserter(out),
                 [](const std::string& c) { return c.rfind("AddExp", 0) == 0; });
    return out;
  }
};

TEST_F(ProgressionTest, FirstLaunchCreatesTheHolderAndMenuDefaults) {
  Open(SceneIndex::kMenu);
  EXPECT_EQ(prefs().GetString(SaveKeys::kCurrentName), "NAME");
  const std::vector<std::pair<std::string_view, int>> ints = {
      {SaveKeys::kCurrentBelt, 1}, {SaveKeys::kCurrentExperience, 0}, {SaveKeys::kCurrentMoney, 0},
      {SaveKeys::kCurrentPU1, 1},  {SaveKeys::kCurrentPU2, 0},        {SaveKeys::kExamTickets, 0},
      {SaveKeys::kBlueCoins, 0},   {SaveKeys::kDoingExam, 1},
  };
  for (const auto& [key, value] : ints) {
    // Both checks are needed: several defaults are 0, and a missing key must not pass for a stored
    // one.
    EXPECT_TRUE(prefs().HasKey(key)) << key;
    EXPECT_EQ(prefs().GetInt(key, -1), value) << key;
  }
}

TEST_F(ProgressionTest, TheFightSceneOnAFreshStoreCreatesTheHolderDefaults) {
  Open(SceneIndex::kFight);
  EXPECT_EQ(prefs().GetString(SaveKeys::kCurrentName), "NAME");
  // The exam flag is left out of this list and checked only after the menu has opened, since it
  // belongs to the menu's defaults.
  for (const auto& [key, value] : std::vector<std::pair<std::string_view, int>>{
           {SaveKeys::kCurrentBelt, 1}, {SaveKeys::kCurrentExperience, 0}, {SaveKeys::kCurrentMoney, 0},
           {SaveKeys::kCurrentPU1, 1}, {SaveKeys::kCurrentPU2, 0}, {SaveKeys::kExamTickets, 0},
           {SaveKeys::kBlueCoins, 0}}) {
    EXPECT_EQ(prefs().GetInt(key, -1), value) << key;
  }
  Open(SceneIndex::kMenu);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kDoingExam, -1), 1);
}

TEST_F(ProgressionTest, StoredProgressIsLoadedNotOverwritten) {
  prefs().SetString(SaveKeys::kCurrentName, "ABCD");
  prefs().SetInt(SaveKeys::kCurrentBelt, 4);
  prefs().SetInt(SaveKeys::kCurrentExperience, 250);
  prefs().SetInt(SaveKeys::kCurrentMoney, 77);
  prefs().SetInt(SaveKeys::kCurrentPU2, 7);
  Open(SceneIndex::kMenu);
  auto* stats = Get<PlayerStats>(SceneName::kPlayerStats);
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->currentName, "ABCD");
  EXPECT_EQ(stats->currentBelt, 4);
  // The cap follows from the stored belt: belt 4 gives 400.
  EXPECT_EQ(stats->MaxExp(), 400);
  EXPECT_EQ(stats->Experience(), 250);
  EXPECT_EQ(stats->Money(), 77);
  EXPECT_EQ(stats->currentPowerupSlot2, 7);
  EXPECT_EQ(prefs().GetString(SaveKeys::kCurrentName), "ABCD");
  EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentBelt), 4);
}

// One call of AddExp: what the store and the scroll count hold before it, the experience expected
// afterwards, and the calls the bar should have received.
struct AddExpCase {
  const char* name;
  int belt, experience, scrolls, gain;
  bool doubleIt;
  int stored;
  std::vector<std::string> bar;
};

// A scroll is worth 10 and joins the gain before doubling: one scroll and 25 give (25 + 10) * 2 =
// 70, so 10 becomes 80. The experience is capped but the bar hears the full gain: 90 + 30 + 25
// stops at 100 while the bar is told 55. A holder already at its cap sends the bar nothing. The
// INT_MAX row must saturate at each step, as doubling it would overflow.
TEST_F(FightHolderTest, AddExpCommitsCappedExperienceAndTellsTheBar) {
  const std::vector<AddExpCase> cases = {
      {"scrolls fill to the cap, bar told the whole gain", 1, 90, 3, 25, false, 100, {"AddExp(100,55)"}},
      {"a full bar takes nothing", 1, 100, 3, 25, false, 100, {}},
      {"doubled with one scroll", 2, 10, 1, 25, true, 80, {"AddExp(80,70)"}},
      {"undoubled two-argument form", 2, 10, 1, 25, false, 45, {"AddExp(45,35)"}},
      {"stored belt 0 is used as white", 0, 50, 0, 10, false, 60, {"AddExp(60,10)"}},
      {"stored belt 99 is used as belt 11", 99, 1000, 0, 150, false, 1150, {"AddExp(1150,150)"}},
      {"a huge gain saturates", 3, 10, 5, INT_MAX, true, 300, {"AddExp(300," + std::to_string(INT_MAX) + ")"}},
  };
  for (const AddExpCase& c : cases) {
    SCOPED_TRACE(c.name);
    world.UnloadAllScenes();
    prefs().DeleteAll();
    Seed(c.belt, c.experience);
    OpenFight();
    // The scrolls have to be collected before AddExp, which adds them to the gain.
    stats->CollectedExpScroll(c.scrolls);
    stats->AddExp(c.gain, c.doubleIt);
    EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExperience), c.stored);
    EXPECT_EQ(stats->Experience(), c.stored);
    EXPECT_EQ(BarCalls(), c.bar);
    EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentBelt), c.belt) << "the stored belt is never rewritten";
  }
}

TEST_F(FightHolderTest, BadStoredBeltIsLoggedOnce) {
  Seed(0, 0);
  OpenFight();
  // The belt is bad for both calls, yet the log may hold one line about it.
  stats->AddExp(10);
  stats->AddExp(10);
  EXPECT_EQ(engine::Log::Count("stored belt 0"), 1u);
}

TEST_F(FightHolderTest, OneArgumentAddExpEqualsUndoubled) {
  Seed(1, 0);
  OpenFight();
  // Two scrolls and 5 make 25, with no doubling.
  stats->CollectedExpScroll(2);
  stats->AddExp(5);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExperience), 25);
  EXPECT_EQ(BarCalls(), std::vector<std::string>{"AddExp(25,25)"});
}

TEST_F(FightHolderTest, AddFinalMoneyAddsTheMatchGoldToTheStoreReadAfresh) {
  struct Case {
    int multiplier, storedAfterCreation, expected;
  };
  // The holder loads 30 and earns 12. A store still at 30 ends at 42, or 54 when doubled; a store
  // lowered to 5 ends at 17. Adding to the remembered 30 would give 42 there and hand the spent
  // gold back. The last row stops at INT_MAX instead of overflowing.
  for (const Case c : {Case{1, 30, 42}, Case{2, 30, 54}, Case{1, 5, 17}, Case{2, INT_MAX - 10, INT_MAX}}) {
    SCOPED_TRACE("multiplier " + std::to_string(c.multiplier) + " stored " + std::to_string(c.storedAfterCreation));
    world.UnloadAllScenes();
    prefs().DeleteAll();
    prefs().SetInt(SaveKeys::kCurrentMoney, 30);
    OpenFight();
    stats->AddMoney(12);
    prefs().SetInt(SaveKeys::kCurrentMoney, c.storedAfterCreation);  // a purchase since the holder was made
    stats->AddFinalMoney(c.multiplier);
    EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentMoney), c.expected);
    EXPECT_EQ(stats->MoneyEarnedThisMatch(), 12 * c.multiplier) << "the doubled count stays in memory";
  }
}

// Sounds are counted from the start of the pick-up: 2 gold plays one, 5 a second between 50 and
// 150 ms, and 20 a third between 250 and 350 ms. The counts at 1 s show that no more follow.
TEST_F(FightHolderTest, MoneySoundsRepeatWithTheAmount) {
  struct Case {
    int amount;
    int at0, at50ms, at150ms, at250ms, at350ms, at1s;
  };
  for (const Case c : {Case{2, 1, 1, 1, 1, 1, 1}, Case{5, 1, 1, 2, 2, 2, 2}, Case{20, 1, 1, 2, 2, 3, 3}}) {
    SCOPED_TRACE("amount " + std::to_string(c.amount));
    world.UnloadAllScenes();
    OpenFight();
    stats->AddMoney(c.amount);
    EXPECT_EQ(Sounds(), c.at0);
    // Three frames are 50 ms at 60 frames a second, so each later step of six adds 100 ms.
    Frames(3);
    EXPECT_EQ(Sounds(), c.at50ms);
    Frames(6);
    EXPECT_EQ(Sounds(), c.at150ms);
    Frames(6);
    EXPECT_EQ(Sounds(), c.at250ms);
    Frames(6);
    EXPECT_EQ(Sounds(), c.at350ms);
    Seconds(0.65);
    EXPECT_EQ(Sounds(), c.at1s);
    // AddMoney leaves the store alone, so each reopened scene starts again from no gold although
    // this loop does not empty the preferences.
    EXPECT_EQ(stats->Money(), c.amount);
  }
}

TEST_F(FightHolderTest, PickedUpAmountsStayInMemoryAndSaturate) {
  prefs().SetInt(SaveKeys::kBlueCoins, INT_MAX - 1);
  prefs().SetInt(SaveKeys::kExamTickets, 3);
  prefs().SetInt(SaveKeys::kCurrentMoney, INT_MAX - 2);
  OpenFight();
  // Pick-ups change the holder's own numbers and stop at INT_MAX, while the stored values stay as
  // they were seeded.
  stats->AddBluecoin(5);
  stats->AddExamTicket(2);
  stats->AddMoney(20);
  EXPECT_EQ(stats->BlueCoins(), INT_MAX);
  EXPECT_EQ(stats->ExamTickets(), 5);
  EXPECT_EQ(stats->Money(), INT_MAX);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kBlueCoins), INT_MAX - 1);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kExamTickets), 3);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentMoney), INT_MAX - 2);
}

// Passing the exam of the held belt moves up one belt and sets the experience to 0, as from 3 to
// 4. Passing a lower one, 2 while holding 3, changes nothing and leaves a line in the log.
TEST_F(FightHolderTest, SetBeltPromotesOnlyFromTheHeldBelt) {
  struct Case {
    int held, passed, belt, experience;
    bool logged;
  };
  for (const Case c : {Case{3, 3, 4, 0, false}, Case{3, 2, 3, 150, true}, Case{10, 10, 11, 0, false}}) {
    SCOPED_TRACE("held " + std::to_string(c.held) + " passed " + std::to_string(c.passed));
    // Without this the line from the second case would still be in the log when the third one
    // checks that there is none.
    engine::Log::Clear();
    world.UnloadAllScenes();
    Seed(c.held, 150);
    OpenFight();
    const int maxExpBefore = stats->MaxExp();
    stats->SetBelt(c.passed);
    EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentBelt), c.belt);
    EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExperience), c.experience);
    EXPECT_EQ(stats->Experience(), c.experience);
    EXPECT_EQ(stats->MaxExp(), maxExpBefore) << "the cap is not recomputed";
    EXPECT_EQ(engine::Log::Contains("did this exam previously"), c.logged);
  }
}

}  // namespace

// --- a store written by someone else ----------------------------------------------------------------

namespace {

// Returns the storage type and the value joined by a colon, such as "integer:5", or an empty
// string if the key has no row. The type matters because the test has to show that a value was
// kept as it was, not converted.
std::string AsideRow(const std::filesystem::path& file, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT typeof(value) || ':' || value FROM prefs_set_aside WHERE key = ?1", -1, &s, nullptr);
  // SQLITE_STATIC makes SQLite use the caller's string without copying it, so key has to stay
  // valid until the statement has been stepped.
  sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
  // The column text belongs to the statement, so it is copied into a string before the statement
  // is finalized.
  std::string out = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

}  // namespace

// A wallet beyond 32 bits reads as the largest one; a belt stored as text and experience stored
// as a real number read as the defaults. Every one of them is kept in the store's set-aside
// values before the holder writes anything over it.
TEST(PlayerStatsStoreTest, OutOfRangeAndWronglyTypedProgressIsClampedOrKeptAside) {
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // store.
  const auto dir = std::filesystem::temp_directory_path() / ("dojo-stats-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto file = dir / "settings.sqlite";
  engine::Log::Clear();
  {
    engine::WorldOptions options;
    options.prefsPath = file.string();
    // Creates the prefs table and is destroyed at the end of this block, so the file is closed
    // before SQLite opens it directly.
    engine::World world(options);  // makes the store
  }
  {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // Two integers too large for an int, a text and a real number, written past the preferences'
    // own interface, which stores integers for these keys.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES ('CurrentMoney', 9223372036854775807), "
                           "('ExamTickets', 99999999999), ('CurrentBelt', 'abc'), ('CurrentExperience', 12.5)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  {
    engine::WorldOptions options;
    options.prefsPath = file.string();
    engine::World world(options);
    world.LoadSceneNow(SceneIndex::kFight, "Fight", [](engine::Scene& s) {
      s.CreateObject(std::string(SceneName::kPlayerStats)).AddComponent<PlayerStats>();
    });
    auto* stats = world.Find(SceneName::kPlayerStats)->GetComponent<PlayerStats>();
    // The two oversized integers become INT_MAX, while the values of the wrong type become the
    // first-launch defaults, belt 1 and experience 0.
    EXPECT_EQ(stats->money, INT_MAX);
    EXPECT_EQ(stats->examTickets, INT_MAX);
    EXPECT_EQ(stats->currentBelt, 1);
    EXPECT_EQ(stats->experience, 0);
    stats->AddExp(5);  // writes over the real number
    stats->SetBelt(1);  // and over the text
  }
  // Read after the second world has gone. The money was clamped in memory, yet its full 64-bit
  // value is still there, and the text and the real number have outlived the writes over them.
  EXPECT_EQ(AsideRow(file, "CurrentMoney"), "integer:9223372036854775807");
  EXPECT_EQ(AsideRow(file, "ExamTickets"), "integer:99999999999");
  EXPECT_EQ(AsideRow(file, "CurrentBelt"), "text:abc");
  EXPECT_EQ(AsideRow(file, "CurrentExperience"), "real:12.5");
  // Two for the belt and the experience, and two below for the money and the tickets: one line for
  // each bad value, though the belt and the experience are also written later.
  EXPECT_EQ(engine::Log::Count("holds another type"), 2u);
  EXPECT_EQ(engine::Log::Count("beyond 32 bits"), 2u);
  std::filesystem::remove_all(dir);
}
