#include <string>
#include <vector>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "progression/menu_script.h"
#include "progression/menu_stats.h"
#include "progression/player_stats.h"
#include "tests/progression/progression_fixture.h"

namespace {

constexpr int kUnset = -7;  // "CurrentExam" before the start, to see whether it was written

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
  bool Flashed() const {
    for (const std::string& c : wallet->calls) {
      if (c == "TicketNotEnough") return true;
    }
    return false;
  }
};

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
    world.UnloadAllScenes();
    prefs().DeleteAll();
    visited.clear();
    OpenMenu(c.belt, c.experience, c.tickets);
    stats->CheckTicket(c.exam);
    EXPECT_EQ(Tickets(), c.ticketsAfter);
    EXPECT_EQ(Flashed(), c.outcome == Outcome::NoTicket);
    const bool starts = c.outcome == Outcome::Start;
    EXPECT_EQ(Exam(), starts ? c.exam : kUnset);
    EXPECT_EQ(Doing(), starts ? DoingExamCode::kExamChosen : DoingExamCode::kFight);
    Seconds(0.55);
    EXPECT_EQ(activeScene(), SceneIndex::kMenu) << "the start waits 0.6 s";
    if (starts) {
      ASSERT_TRUE(RunUntilScene(SceneIndex::kFight));
      EXPECT_EQ(visited, (std::vector<int>{SceneIndex::kMenu, SceneIndex::kLoading, SceneIndex::kFight}));
      EXPECT_EQ(Doing(), DoingExamCode::kFight) << "the load overwrites the exam's 2";
      EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExam), c.exam);
    } else {
      Seconds(2);
      EXPECT_EQ(visited, std::vector<int>{SceneIndex::kMenu});
    }
  }
}

TEST_F(ExamStartTest, ExperienceStoredAfterTheHolderWasMadeCounts) {
  OpenMenu(3, 250, 1);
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
