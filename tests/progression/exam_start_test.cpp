/*
 * Runs the check that turns a ticket into a belt exam, PlayerStats::CheckTicket, against real and
 * deliberately incomplete menu scenes. Belt, experience and tickets are saved first, the menu is
 * opened, and the result is read from the saved keys, the warning text, the ticket colour and the
 * scenes visited. An accepted start takes the ticket and saves the exam at once, then leaves the
 * menu after a short delay; several tests act inside that delay to show that a second start or
 * another mode can't interfere. The last tests cover missing objects and a warning that is still
 * blinking.
 */
#include <string>
#include <vector>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/ui/button.h"
#include "engine/time/time.h"
#include "progression/menu_script.h"
#include "progression/menu_stats.h"
#include "engine/ui/text.h"
#include "progression/player_stats.h"
#include "tests/progression/progression_fixture.h"

namespace {

// The readers below also use it as their fallback, so an untouched key and an absent one look the
// same.
constexpr int kUnset = -7;  // "CurrentExam" before the start, to see whether it was written

// NoTicket flashes the ticket count, NoExperience shows the warning text, and Ignored does
// neither. Only Start takes a ticket or writes the exam.
enum class Outcome { Start, NoTicket, NoExperience, Ignored };

struct ExamStartCase {
  const char* name;
  int belt, experience, tickets, exam;
  Outcome outcome;
  int ticketsAfter;
};

struct ExamStartTest : ProgressionTest {
  PlayerStats* stats = nullptr;
  MenuStats* wallet = nullptr;
  menuScript* menu = nullptr;

  // The values are saved before the scene opens so that the holder and the ticket text start from
  // them. The pointers are fetched again on each call, because the rule test reloads the menu for
  // every case.
  void OpenMenu(int belt, int experience, int tickets) {
    prefs().SetInt(SaveKeys::kCurrentBelt, belt);
    prefs().SetInt(SaveKeys::kCurrentExperience, experience);
    prefs().SetInt(SaveKeys::kExamTickets, tickets);
    prefs().SetInt(SaveKeys::kCurrentExam, kUnset);
    Open(SceneIndex::kMenu);
    Frames(1);
    stats = Get<PlayerStats>(SceneName::kPlayerStats);
    wallet = Get<MenuStats>(MenuSceneName::kStatsManager);
    menu = Get<menuScript>(MenuSceneName::kFrontPageCanvas);
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(wallet, nullptr);
    ASSERT_NE(menu, nullptr);
  }
  int Tickets() { return prefs().GetInt(SaveKeys::kExamTickets, kUnset); }
  int Exam() { return prefs().GetInt(SaveKeys::kCurrentExam, kUnset); }
  int Doing() { return prefs().GetInt(SaveKeys::kDoingExam, kUnset); }
  std::string Warning() const { return stats->ExperienceText->text; }
  // The wallet records its calls by name, so this tells whether a flash was asked for, whatever
  // colour the text has at the moment.
  bool Flashed() const {
    for (const std::string& c : wallet->calls) {
      if (c == "TicketNotEnough") return true;
    }
    return false;
  }
};

// With a ticket in hand, an exam from 1 to 10 starts if it lies below the held belt, or equals it
// with a full bar. At belt 3, exam 3 starts with 300 experience but not with 299, and exam 2
// starts with none. Belt 11 stands past the last exam, so all ten count as retakes.
TEST_F(ExamStartTest, TheExamStartRule) {
  const std::vector<ExamStartCase> cases = {
      {"no ticket", 3, 300, 0, 3, Outcome::NoTicket, 0},
      {"an exam above the held belt keeps the ticket", 3, 0, 2, 5, Outcome::NoExperience, 2},
      {"the held belt's exam on a full bar", 3, 300, 1, 3, Outcome::Start, 0},
      {"the held belt's exam one short of full", 3, 299, 1, 3, Outcome::NoExperience, 1},
      {"a lower belt's exam is a retake on an empty bar", 3, 0, 1, 2, Outcome::Start, 0},
      {"after the black belt, the first exam", 11, 0, 1, 1, Outcome::Start, 0},
      {"after the black belt, the last exam", 11, 0, 1, 10, Outcome::Start, 0},
      {"exam 0 is no belt exam", 3, 300, 1, 0, Outcome::Ignored, 1},
      {"exam 11 is no belt exam", 11, 0, 1, 11, Outcome::Ignored, 1},
  };
  for (const ExamStartCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The old scene goes before the prefs are cleared, so no object of the previous case is left
    // while the next one is set up. The visited list is emptied too, as it is compared whole.
    world.UnloadAllScenes();
    prefs().DeleteAll();
    visited.clear();
    OpenMenu(c.belt, c.experience, c.tickets);
    stats->CheckTicket(c.exam);
    EXPECT_EQ(Tickets(), c.ticketsAfter);
    EXPECT_EQ(Flashed(), c.outcome == Outcome::NoTicket);
    EXPECT_EQ(Warning(), c.outcome == Outcome::NoExperience ? "NOT ENOUGH EXPERIENCE" : "");
    EXPECT_EQ(wallet->ticketText->color, c.outcome == Outcome::NoTicket ? engine::Color::red() : engine::Color::black());
    EXPECT_EQ(wallet->ticketText->text, std::to_string(c.ticketsAfter));
    const bool starts = c.outcome == Outcome::Start;
    EXPECT_EQ(Exam(), starts ? c.exam : kUnset);
    // Has to be read before the scene changes: a start saves kExamChosen, and the load then puts
    // kFight back.
    EXPECT_EQ(Doing(), starts ? DoingExamCode::kExamChosen : DoingExamCode::kFight);
    Seconds(0.55);
    EXPECT_EQ(activeScene(), SceneIndex::kMenu) << "the start waits 0.6 s";
    if (starts) {
      ASSERT_TRUE(RunUntilScene(SceneIndex::kFight));
      EXPECT_EQ(visited, (std::vector<int>{SceneIndex::kMenu, SceneIndex::kLoading, SceneIndex::kFight}));
      EXPECT_EQ(Doing(), DoingExamCode::kFight) << "the load overwrites the exam's 2";
      EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExam), c.exam);
    } else {
      // Together with the 0.55 s above this runs well past the start delay, so a refused exam that
      // still left the menu would show up in the visited list.
      Seconds(2);
      EXPECT_EQ(visited, std::vector<int>{SceneIndex::kMenu});
    }
  }
}

TEST_F(ExamStartTest, ExperienceStoredAfterTheHolderWasMadeCounts) {
  OpenMenu(3, 250, 1);
  // The holder was made with 250, which is short of a full bar. The start succeeds only if
  // CheckTicket reads the saved experience again.
  prefs().SetInt(SaveKeys::kCurrentExperience, 300);  // filled by a menu screen
  stats->CheckTicket(3);
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(Exam(), 3);
  EXPECT_TRUE(RunUntilScene(SceneIndex::kFight));
}

TEST_F(ExamStartTest, ASecondStartWhileLeavingCostsNothing) {
  OpenMenu(3, 300, 2);
  stats->CheckTicket(3);
  Seconds(0.3);
  // Exam 2 would be a valid retake at belt 3 and a ticket is left, so the only ground for refusing
  // it is the start already under way. One ticket of two is spent, and exam 3 stays chosen.
  stats->CheckTicket(2);
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(Exam(), 3);
  EXPECT_TRUE(engine::Log::Contains("CheckTicket ignored"));
  ASSERT_TRUE(RunUntilScene(SceneIndex::kFight));
  EXPECT_EQ(visited, (std::vector<int>{SceneIndex::kMenu, SceneIndex::kLoading, SceneIndex::kFight}));
}

TEST_F(ExamStartTest, ModeButtonsAfterAnExamStartChangeNothing) {
  OpenMenu(3, 300, 1);
  stats->CheckTicket(3);
  // Halfway through the 0.6 s delay, so the three mode buttons are pressed while the exam start is
  // still pending.
  Seconds(0.3);
  menu->PlayEndlessMode();
  menu->PlayTutorialMode();
  menu->LevelSelect2();
  EXPECT_EQ(Exam(), 3);
  EXPECT_EQ(menu->examOrEndless, 0) << "untouched by the refused buttons";
  ASSERT_TRUE(RunUntilScene(SceneIndex::kFight));
  EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExam), 3);
  EXPECT_EQ(visited, (std::vector<int>{SceneIndex::kMenu, SceneIndex::kLoading, SceneIndex::kFight}));
}

}  // namespace

namespace {

TEST_F(ExamStartTest, TheExperienceWarningBlinksForOneSecond) {
  OpenMenu(3, 0, 1);
  stats->CheckTicket(3);
  std::vector<std::string> shown;
  // Samples are taken at 0, 0.2, 0.4, 0.6, 0.8 and 1.0 s, each before its wait. The text changes
  // every 0.2 s: on, off, on, off, on, and gone for good at one second.
  for (int step = 0; step < 6; ++step) {
    shown.push_back(Warning());
    Seconds(0.2);
  }
  const std::string w = "NOT ENOUGH EXPERIENCE";
  EXPECT_EQ(shown, (std::vector<std::string>{w, "", w, "", w, ""}));
}

TEST_F(ExamStartTest, TheTicketCountFlashesRedAndEndsBlack) {
  OpenMenu(3, 300, 0);
  const double start = world.time().scaledClock();
  stats->CheckTicket(3);
  const engine::Color red = engine::Color::red();
  const engine::Color black = engine::Color::black();
  // Sampled mid-way through each phase: red 0.2, black 0.1, red 0.2, black 0.1, red 0.2, black.
  std::vector<engine::Color> seen;
  // Times are counted from the clock value before the call, so rounding to whole frames doesn't
  // add up from sample to sample. The phases end at 0.2, 0.3, 0.5, 0.6 and 0.8 s, which puts each
  // sample inside its own phase.
  for (double at : {0.1, 0.25, 0.4, 0.55, 0.7, 0.9}) {
    while (world.time().scaledClock() < start + at) Frames(1);
    seen.push_back(wallet->ticketText->color);
  }
  EXPECT_EQ(seen, (std::vector<engine::Color>{red, black, red, black, red, black}));
}

// The carousel starts far aside for a stored mode that is no exam, slides the nearest button
// (White) to the centre, and only that one opens the belt panel.
TEST_F(ExamStartTest, TheCentredCarouselButtonStartsItsExamThroughTheBeltPanel) {
  OpenMenu(2, 200, 1);
  Get<engine::Button>("StartButton")->Click();
  // Gives the carousel time to come to rest; which button opens the panel depends on where the
  // slide ended.
  Seconds(1.5);
  engine::Object* panel = world.Find(MenuSceneName::kBeltPanel);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  Get<engine::Button>("ExamButton2")->Click();
  EXPECT_FALSE(panel->activeSelf()) << "only the centred button opens the panel";
  Get<engine::Button>("ExamButton1")->Click();
  ASSERT_TRUE(panel->activeSelf());
  EXPECT_EQ(Get<engine::Text>("BeltPanelTitle")->text, "WHITE BELT EXAM");
  Get<engine::Button>("StartExamButton")->Click();
  EXPECT_EQ(Tickets(), 0);
  // Exam 1 is below the held belt 2, so it starts as a retake and takes the one ticket.
  EXPECT_EQ(Exam(), 1);
  EXPECT_TRUE(RunUntilScene(SceneIndex::kFight));
}

}  // namespace

namespace {

// A menu scene short of the objects the holder looks up.
struct BareMenuTest : ProgressionTest {
  PlayerStats* stats = nullptr;
  // Builds the menu by hand with just the holder and, if asked, the starter. Belt 3 with 300
  // experience and one ticket would pass the rule for exam 3, so what differs in the tests comes
  // from the missing objects alone.
  void OpenBare(bool withStarter) {
    prefs().SetInt(SaveKeys::kCurrentBelt, 3);
    prefs().SetInt(SaveKeys::kCurrentExperience, 300);
    prefs().SetInt(SaveKeys::kExamTickets, 1);
    world.LoadSceneNow(SceneIndex::kMenu, "Menu", [withStarter](engine::Scene& s) {
      // Created ahead of the holder, which looks for the starter as the scene is set up.
      if (withStarter) s.CreateObject(std::string(MenuSceneName::kFrontPageCanvas)).AddComponent<menuScript>();
      s.CreateObject(std::string(SceneName::kPlayerStats)).AddComponent<PlayerStats>();
    });
    stats = Get<PlayerStats>(SceneName::kPlayerStats);
    ASSERT_NE(stats, nullptr);
  }
};

// Without a starter the menu could not be left, so CheckTicket must give up before it takes the
// ticket or writes the exam key.
TEST_F(BareMenuTest, WithoutTheStarterAnExamStartCostsNothing) {
  OpenBare(false);
  EXPECT_TRUE(engine::Log::Contains("no menuScript on FrontPageCanvas"));
  stats->CheckTicket(3);
  Seconds(1);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kExamTickets), 1);
  EXPECT_FALSE(prefs().HasKey(SaveKeys::kCurrentExam));
  EXPECT_EQ(activeScene(), SceneIndex::kMenu);
}

// The wallet only displays the count. Its absence is logged, while the ticket is still taken from
// the saved value and the fight loads.
TEST_F(BareMenuTest, WithoutTheWalletTheExamStillStarts) {
  OpenBare(true);
  stats->CheckTicket(3);
  EXPECT_TRUE(engine::Log::Contains("no MenuStats on StatsManager"));
  EXPECT_EQ(prefs().GetInt(SaveKeys::kExamTickets), 0);
  EXPECT_TRUE(RunUntilScene(SceneIndex::kFight));
}

}  // namespace

namespace {

// The warning is raised on an empty bar, then the bar is filled and the same exam accepted while
// the text is still blinking.
TEST_F(ExamStartTest, AnAcceptedStartEndsAnEarlierWarning) {
  OpenMenu(3, 0, 1);
  stats->CheckTicket(3);
  Seconds(0.3);
  prefs().SetInt(SaveKeys::kCurrentExperience, 300);
  stats->CheckTicket(3);
  EXPECT_EQ(Warning(), "");
  // At 0.3 s the blink is in an off phase anyway, so the first check alone proves little. This
  // wait leads to 0.8 s, where a blink left running would show the text again.
  Seconds(0.5);
  EXPECT_EQ(Warning(), "");
  EXPECT_EQ(Tickets(), 0);
}

}  // namespace
