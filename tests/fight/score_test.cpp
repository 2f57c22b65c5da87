/*
 * Drives the score component in a loaded fight scene and follows a change outward: to the label's
 * text and colour, the fighter's special flag, the hub's current score and the opponent's
 * CheckScore call. Saved values go in ahead of LoadFight; the tests then act through score() and
 * read the results at once or after stepping the runner. Calls recorded on the opponent show how
 * often it was told of a score. Later tests cover the end window's lines and the opponent's
 * difficulty bands, which are reached by calling CheckScore directly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "common/save_keys.h"
#include "engine/ui/rect_transform.h"
#include "fight/end_score.h"
#include "fight/high_score_display_end.h"
#include "tests/fight/hud_fixture.h"

namespace {

class ScoreTest : public HudFixture {
 protected:
  engine::Text& scoreLabel() { return label(SceneName::kScore); }
  engine::Color scoreColor() { return scoreLabel().color; }
  // Counts recorded calls that begin with CheckScore, whatever the argument; rfind from position 0
  // can match only at the start of the string. Nothing is cleared here, so to isolate one action a
  // test compares with a count taken before it.
  int checks() {
    const auto& c = enemy().calls;
    return static_cast<int>(std::count_if(
        c.begin(), c.end(), [](const std::string& s) { return s.rfind("CheckScore", 0) == 0; }));
  }
  void Hits(int n) {
    for (int i = 0; i < n; ++i) score().AddScore();
  }
};

class ComboThresholdTest : public ScoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(ComboThresholdTest, TextTurnsRedAndSpecialOpensAtTheThreshold) {
  const int threshold = GetParam();
  fighter.redTextAmount = threshold;
  Seed(SaveKeys::kRedTextAmount, threshold);
  LoadFight();
  // Runs one hit past the threshold so that staying red is covered too: with 5, hits 1 to 4 are
  // white, and hits 5 and 6 are red with the special open.
  for (int hit = 1; hit <= threshold + 1; ++hit) {
    score().AddScore();
    const bool atThreshold = hit >= threshold;
    EXPECT_EQ(player().ableComboSpecial, atThreshold) << "hit " << hit;
    EXPECT_EQ(scoreColor(), atThreshold ? engine::Color::red() : engine::Color::white()) << "hit " << hit;
    EXPECT_EQ(scoreLabel().text, std::to_string(hit));
    EXPECT_EQ(hub().currentScore, hit);
    EXPECT_EQ(enemy().calls.back(), "CheckScore(" + std::to_string(hit) + ")");
  }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ComboThresholdTest, ::testing::Values(8, 5));

TEST_F(ScoreTest, ResetWhitensButLeavesSpecialUntilNextHit) {
  LoadFight();
  Hits(8);
  // The reset empties the combo and whitens the label at once, but the special flag waits for the
  // next hit. That hit makes the combo 1, which is under the threshold, and closes the special.
  score().ResetComboScore();
  EXPECT_EQ(scoreColor(), engine::Color::white());
  EXPECT_EQ(score().comboScore, 0);
  EXPECT_TRUE(player().ableComboSpecial);
  EXPECT_EQ(scoreLabel().text, "8");
  score().AddScore();
  EXPECT_FALSE(player().ableComboSpecial);
  EXPECT_EQ(scoreColor(), engine::Color::white());
}

TEST_F(ScoreTest, ResetDuringUnlimitedRedTextKeepsTheCombo) {
  LoadFight();
  Hits(9);
  // While this is on, ResetComboScore leaves both the 9 and the red alone; the same call takes
  // effect again once it is switched off.
  score().UnlimitedRedText(true);
  score().ResetComboScore();
  EXPECT_EQ(score().comboScore, 9);
  EXPECT_EQ(scoreColor(), engine::Color::red());
  score().UnlimitedRedText(false);
  score().ResetComboScore();
  EXPECT_EQ(score().comboScore, 0);
}

TEST_F(ScoreTest, DemonHitRaisesScoreOnly) {
  LoadFight();
  Hits(3);
  const int checksBefore = checks();
  score().AddDemonScore();
  EXPECT_EQ(score().score, 4);
  EXPECT_EQ(score().comboScore, 3);
  EXPECT_EQ(scoreColor(), engine::Color::white());
  EXPECT_FALSE(player().ableComboSpecial);
  EXPECT_EQ(hub().currentScore, 4);
  EXPECT_EQ(checks(), checksBefore + 1);
  EXPECT_EQ(enemy().calls.back(), "CheckScore(4)");
}

TEST_F(ScoreTest, SetScoreZeroAboveThresholdClearsSpecialAndColour) {
  LoadFight();
  Hits(10);
  score().SetScore(0);
  EXPECT_EQ(score().score, 0);
  EXPECT_EQ(score().comboScore, 0);
  EXPECT_FALSE(player().ableComboSpecial);
  EXPECT_EQ(scoreColor(), engine::Color::white());
  EXPECT_EQ(hub().currentScore, 0);
  EXPECT_EQ(enemy().calls.back(), "CheckScore(0)");
  // SetScore does not go by the hit threshold: three single hits leave the label white, while
  // setting 3 turns it red and opens the special.
  score().SetScore(3);
  EXPECT_TRUE(player().ableComboSpecial);
  EXPECT_EQ(scoreColor(), engine::Color::red());
}

TEST_F(ScoreTest, TutorialCountUpStopsAtEightAndTellsNobody) {
  LoadFight();
  Hits(2);
  const int checksBefore = checks();
  // With the second argument 1 the score counts up by itself from 0, one point per 0.2 s. The
  // label is sampled before each step, so nine samples read 0 to 8. The hub keeps the 2 from the
  // earlier hits, since the count-up is not reported to it or to the opponent.
  score().SetScore(0, 1);
  std::vector<std::string> shown;
  for (int step = 0; step <= 8; ++step) {
    shown.push_back(scoreLabel().text);
    run.StepSeconds(0.2);
  }
  const std::vector<std::string> expected = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
  EXPECT_EQ(shown, expected);
  run.StepSeconds(0.3);
  EXPECT_EQ(score().score, 8);
  EXPECT_EQ(score().comboScore, 8);
  EXPECT_TRUE(player().ableComboSpecial);
  EXPECT_EQ(scoreColor(), engine::Color::red());
  EXPECT_EQ(hub().currentScore, 2);
  EXPECT_EQ(checks(), checksBefore);
  run.StepSeconds(1);
  EXPECT_EQ(scoreLabel().text, "8");
}

TEST_F(ScoreTest, TwentiethHitRaisesTheBagsDifficulty) {
  LoadFight();
  Hits(19);
  EXPECT_EQ(bag().bagDifficulty, 1);
  score().AddScore();
  EXPECT_EQ(bag().bagDifficulty, 2);
  EXPECT_EQ(enemy().cpuDifficulty, 2);
  EXPECT_EQ(checks(), 20);
}

TEST_F(ScoreTest, PopRaisesTheLabelAndPutsItBack) {
  LoadFight();
  auto& rect = *named(SceneName::kScore).GetComponent<engine::RectTransform>();
  const float rest = rect.offsetMin().y;
  score().AddScore();
  EXPECT_FLOAT_EQ(rect.offsetMin().y, rest + 35);
  run.StepSeconds(0.1);
  // A second hit comes 0.1 s after the first lift of 35. The final height is compared with the one
  // taken before both hits, so a lift that was added twice or not undone would show.
  score().AddScore();
  run.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(rect.offsetMin().y, rest);
  EXPECT_EQ(named(SceneName::kScore).transform().localScale(), engine::Vec3(1, 1, 1));
  EXPECT_EQ(score().scoreTextDup->text, "2");
}

TEST_F(ScoreTest, EndScoreSaysHitOrHits) {
  LoadFight();
  scoreWindow().SetActive(true);
  run.StepFrame();
  auto& end = *scoreWindow().GetComponent<EndScore>();
  struct Row {
    int score;
    const char* word;
  };
  for (Row row : {Row{1, "HIT"}, Row{0, "HITS"}, Row{2, "HITS"}}) {
    score().score = row.score;
    run.StepFrame();
    EXPECT_EQ(end.scoreNumber->text, std::to_string(row.score));
    EXPECT_EQ(end.scoreText->text, row.word);
  }
}

class BestLineTest : public HudFixture {
 protected:
  std::string BestLine() {
    scoreWindow().SetActive(true);
    run.StepFrame();
    auto* line = scoreWindow().GetComponentInChildren<highScoreDisplayEnd>(true);
    return line->GetComponent<engine::Text>()->text;
  }
};

// The end window's table writes its eight fresh slots at creation.
TEST_F(BestLineTest, AFreshTableShowsZeroAndTheNewSlotsName) {
  LoadFight();
  EXPECT_EQ(BestLine(), "BEST:   NAME     0");
}

TEST_F(BestLineTest, ShowsSlotZeroLiterally) {
  Seed(SaveKeys::highScoreValues(0), 57);
  Seed(SaveKeys::highScoreNameValues(0), "<color=red>Ann");
  LoadFight();
  EXPECT_EQ(BestLine(), "BEST:   <color=red>Ann     57");
  auto* line = scoreWindow().GetComponentInChildren<highScoreDisplayEnd>(true)->GetComponent<engine::Text>();
  // The visible text still holds the tag, so markup in a saved name is shown as plain characters
  // and does not colour the line.
  EXPECT_EQ(line->visibleText(), "BEST:   <color=red>Ann     57");
}

}  // namespace

namespace {

struct BandRow {
  int score;
  int bagDifficulty;
  int cpuDifficulty;
  int firstAttack;
  int lastAttack;
  float stateDuration;
};

// Climbing through the bands in order: each row is what the opponent holds after that score.
TEST_F(HudFixture, ScoreBandsRaiseTheOpponentAndNeverLowerIt) {
  LoadFight();
  // The rows share one scene, so their order matters and values carry over. Scores come in pairs
  // around each boundary: 47 keeps bag difficulty 3 and attacks 0 to 31, while 48 gives 4 and
  // attacks 16 to 32, with the CPU difficulty staying 3. The last row drops to score 0 and expects
  // the top band's values to remain.
  const std::vector<BandRow> rows = {
      {19, 1, 1, 0, 8, 0.6f},    {20, 2, 2, 0, 24, 0.6f},  {35, 2, 2, 0, 24, 0.6f},  {36, 3, 3, 0, 31, 0.7f},
      {47, 3, 3, 0, 31, 0.7f},   {48, 4, 3, 16, 32, 0.8f}, {57, 4, 3, 16, 32, 0.8f}, {58, 5, 3, 16, 32, 0.8f},
      {77, 5, 3, 16, 32, 0.8f},  {78, 6, 3, 16, 43, 0.8f}, {95, 6, 3, 16, 43, 0.8f}, {96, 7, 3, 16, 43, 0.8f},
      {500, 7, 3, 16, 43, 0.8f}, {0, 7, 3, 16, 43, 0.8f},
  };
  for (const BandRow& r : rows) {
    SCOPED_TRACE("score " + std::to_string(r.score));
    enemy().CheckScore(r.score);
    EXPECT_EQ(bag().bagDifficulty, r.bagDifficulty);
    EXPECT_EQ(enemy().cpuDifficulty, r.cpuDifficulty);
    EXPECT_EQ(enemy().startingRangeOfAtks, r.firstAttack);
    EXPECT_EQ(enemy().endRangeOfAtks, r.lastAttack);
    EXPECT_FLOAT_EQ(enemy().stateDuration, r.stateDuration);
  }
  EXPECT_TRUE(engine::Log::Contains("check score"));
}

}  // namespace
