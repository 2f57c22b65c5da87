// The local top-8 table: classification, insertion, drawing and its stored form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "presentation/leaderboard.h"

namespace {

// Runs the table component on a bare scene with its own store. A test seeds the prefs first, then
// calls Load, because the table reads them as the scene comes up; after that it compares stored
// slots with label texts.
struct LeaderboardTest : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  Leaderboard* board = nullptr;
  std::vector<engine::Text*> scores, names;

  void SetUp() override { engine::Log::Clear(); }
  // Builds one score label and one name label per slot, or fewer if a test asks. The pointer lists
  // are emptied first because they refer to the labels of the previous load.
  void Load(int labels = Leaderboard::kSlots) {
    scores.clear();
    names.clear();
    world.LoadSceneNow(SceneIndex::kFight, "table", [&](engine::Scene& s) {
      engine::Object& table = s.CreateObject("HighScoreTable");
      auto& b = table.AddComponent<Leaderboard>();
      for (int i = 0; i < labels; ++i) {
        scores.push_back(&s.CreateObject("S", &table.transform()).AddComponent<engine::Text>());
        names.push_back(&s.CreateObject("N", &table.transform()).AddComponent<engine::Text>());
        b.highScores.push_back(*scores.back());
        b.correspondingNames.push_back(*names.back());
      }
    });
    board = world.Find("HighScoreTable")->GetComponent<Leaderboard>();
  }
  // Names each value after its starting slot (P0, P1 and so on), so a row can still be recognised
  // after the table has shifted.
  void SeedTable(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      world.prefs().SetInt(SaveKeys::highScoreValues(static_cast<int>(i)), values[i]);
      world.prefs().SetString(SaveKeys::highScoreNameValues(static_cast<int>(i)), "P" + std::to_string(i));
    }
  }
  // An absent key reads as -1, which keeps an unwritten slot apart from a stored 0.
  std::vector<int> Stored() {
    std::vector<int> out;
    for (int i = 0; i < Leaderboard::kSlots; ++i) out.push_back(world.prefs().GetInt(SaveKeys::highScoreValues(i), -1));
    return out;
  }
};

TEST_F(LeaderboardTest, AFreshTableIsWrittenAndTakesAFirstScore) {
  Load();
  // The store was empty, so loading has to write the zeros itself.
  EXPECT_EQ(Stored(), std::vector<int>(8, 0));
  EXPECT_EQ(world.prefs().GetString(SaveKeys::highScoreNameValues(7), ""), "NAME");
  // 0 merely ties with the stored zeros, and a tie with the last slot does not qualify.
  EXPECT_EQ(board->ReturnHighScore(0), "");
  board->CheckHighScore("ANN", 0);
  EXPECT_EQ(Stored(), std::vector<int>(8, 0));  // no slot is strictly lower
  EXPECT_EQ(board->ReturnHighScore(5), "highest");
  board->CheckHighScore("ANN", 5);
  EXPECT_EQ(Stored()[0], 5);
  EXPECT_EQ(scores[0]->text, "5");
  EXPECT_EQ(names[0]->text, "ANN");
  EXPECT_EQ(world.prefs().GetString(SaveKeys::highScoreNameValues(0), ""), "ANN");
}

TEST_F(LeaderboardTest, EqualScoresGoBelowTheOlderOne) {
  SeedTable({50, 40, 35, 30, 25, 20, 15, 10});
  Load();
  struct Row {
    int value;
    const char* kind;
    std::vector<int> after;
  };
  // The rows share one table and build on each other. 50 goes in at slot 1 and pushes 10 out, 15
  // ties with the last slot and changes nothing, 51 takes slot 0 and pushes 15 out.
  const Row rows[] = {
      {50, "top_8", {50, 50, 40, 35, 30, 25, 20, 15}},
      {15, "", {50, 50, 40, 35, 30, 25, 20, 15}},  // equal to slot 7: not in
      {51, "highest", {51, 50, 50, 40, 35, 30, 25, 20}},
  };
  for (const Row& r : rows) {
    // The kind is asked before the insert; afterwards the score would be compared with its own
    // entry.
    EXPECT_EQ(board->ReturnHighScore(r.value), r.kind) << r.value;
    board->CheckHighScore("NEW", r.value);
    EXPECT_EQ(Stored(), r.after) << r.value;
  }
  // The equal 50 sits below the older one; the 51 went on top of both.
  EXPECT_EQ(world.prefs().GetString(SaveKeys::highScoreNameValues(1), ""), "P0");
  EXPECT_EQ(world.prefs().GetString(SaveKeys::highScoreNameValues(2), ""), "NEW");
  // A reload reads back what was stored.
  Load();
  EXPECT_EQ(scores[7]->text, "20");
  EXPECT_EQ(names[0]->text, "NEW");
}

TEST_F(LeaderboardTest, AMissingNameReadsEmptyAndNamesAreNeverMarkup) {
  world.prefs().SetInt(SaveKeys::highScoreValues(0), 9);
  world.prefs().SetString(SaveKeys::highScoreNameValues(1), "<b>X");
  world.prefs().SetInt(SaveKeys::highScoreValues(1), 8);
  Load();
  // Slot 0 was given a value but no name. The NAME default belongs to a fresh table and is not
  // filled in here.
  EXPECT_EQ(names[0]->text, "");
  // visibleText would lose the tag if the label parsed markup.
  EXPECT_EQ(names[1]->visibleText(), "<b>X");
  EXPECT_FALSE(scores[1]->richText);
}

TEST_F(LeaderboardTest, ATableWithFewerLabelsStillKeepsEightSlots) {
  // With no labels or three, some slots have nothing to draw on. The insert must still work on all
  // eight stored slots: 12 beats the last value, 10, and replaces it.
  for (int labels : {0, 3}) {
    SCOPED_TRACE(labels);
    // Seeded again for each count, since the insert below changes the stored table.
    SeedTable({50, 40, 35, 30, 25, 20, 15, 10});
    engine::Log::Clear();
    Load(labels);
    EXPECT_TRUE(engine::Log::Contains("fewer than 8"));
    EXPECT_EQ(board->ReturnHighScore(12), "top_8");
    board->CheckHighScore("LOW", 12);
    EXPECT_EQ(Stored(), (std::vector<int>{50, 40, 35, 30, 25, 20, 15, 12}));
  }
}

}  // namespace
