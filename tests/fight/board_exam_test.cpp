// The board-breaking exam: the sets by stored exam, the intro, the judge with its window and red
// flag, attempts that never pass a flagged row, the pass, the targets, and scenes missing pieces.
#include <algorithm>
#include <string>
#include <vector>

#include "board_exam_fixture.h"
#include "engine/time/time.h"

namespace {
constexpr double kFrame = 1.0 / 60;
}

TEST_F(BoardExamTest, StoredExamPicksTheSetsAndTheBeltAndTheFirstTargets) {
  struct Case {
    std::optional<int> stored;
    std::vector<int> setA, setB;
    int doingBelt;
    int examAfter;
    std::vector<std::pair<int, int>> targets;  // (type, reloadTimes) in first-appearance order
  };
  const std::vector<Case> cases = {
      {{}, {0, 2, 2, 1, 2}, {0, 2, 2, 2, 1}, 1, 1, {{0, 0}, {2, 2}, {1, 0}}},
      {1, {0, 2, 2, 1, 2}, {0, 2, 2, 2, 1}, 1, 1, {{0, 0}, {2, 2}, {1, 0}}},
      {2, {1, 1, 2, 1}, {1, 1, 1, 2, 1, 1}, 2, 2, {{1, 2}, {2, 0}}},
      {3, {0, 2, 2, 1, 2}, {0, 2, 2, 2, 1}, 3, 3, {{0, 0}, {2, 2}, {1, 0}}},
      {4, {0, 2, 2, 1, 2}, {0, 2, 2, 2, 1}, 4, 4, {{0, 0}, {2, 2}, {1, 0}}},
      {0, {0, 1, 2, 1}, {2, 0, 1, 1, 0}, 0, 0, {{0, 0}, {1, 1}, {2, 0}}},
      {7, {0, 1, 2, 1}, {2, 0, 1, 1, 0}, 0, 7, {{0, 0}, {1, 1}, {2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    Load({.currentExam = c.stored});
    run.StepFrame();
    EXPECT_EQ(manager->taskArray1, c.setA);
    EXPECT_EQ(manager->taskArray2, c.setB);
    EXPECT_EQ(manager->amountOfSets, 2);
    EXPECT_EQ(manager->doingBelt, c.doingBelt);
    EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentExam, -1), c.examAfter);
    EXPECT_EQ(world.prefs().GetInt(SaveKeys::kDoingExam, -1), DoingExamCode::kExamChosen);
    std::vector<std::pair<int, int>> got;
    for (Target* t : Targets()) got.push_back({t->targetType, t->reloadTimes});
    EXPECT_EQ(got, c.targets);
    // The faces of the row, slot by slot.
    for (std::size_t i = 0; i < c.setA.size(); ++i) {
      const engine::Transform* faceImage = manager->baseTaskList[i]->transform().children()[0]->children()[0];
      EXPECT_EQ(faceImage->gameObject().GetComponent<engine::Image>()->sprite, faces[static_cast<std::size_t>(c.setA[i])]);
      EXPECT_TRUE(manager->baseTaskList[i]->gameObject().activeSelf());
    }
  }
  // The second set of exam 2 brings back the middle board three times more.
  Load({.currentExam = 2});
  run.StepFrame();
  manager->currentSet = 2;
  manager->ResetTargetsAndBoard();
  run.StepFrame();
  ASSERT_NE(TargetOf(1), nullptr);
  EXPECT_EQ(TargetOf(1)->reloadTimes, 4);
}

TEST_F(BoardExamTest, IntroLastsTwoSecondsOfPlayAndHoldsWhilePaused) {
  Load({.currentExam = 1});
  run.StepFrames(120);
  EXPECT_EQ(host->currentState, host->examIntroState.get());
  run.StepFrames(2);
  EXPECT_EQ(host->currentState, host->breakingState.get());
  EXPECT_TRUE(engine::Log::Contains("breaking st8"));
  EXPECT_GE(Count(fighter->calls, "TurnOn(1)"), 1);
  host->currentState->ToBreakingState();
  EXPECT_TRUE(engine::Log::Contains("Cant transition to same state"));
  // At time scale 0 the intro never ends.
  Load({.currentExam = 1});
  world.time().SetTimeScale(0);
  run.StepSeconds(10);
  EXPECT_EQ(host->currentState, host->examIntroState.get());
}

// Scripted breaks on exam 1 (set 1: 0, 2, 2, 1, 2; set 2: 0, 2, 2, 2, 1).
TEST_F(BoardExamTest, JudgeMarksFlagsRestartsAndPasses) {
  // The right order, each board 0.3 s after the last: both sets, then the pass.
  Load({.currentExam = 1});
  run.StepSeconds(2.1);
  for (int set = 0; set < 2; ++set) {
    const std::vector<int>& row = set == 0 ? manager->taskArray1 : manager->taskArray2;
    for (std::size_t i = 0; i < row.size(); ++i) {
      Hit(row[i]);
      run.StepSeconds(0.3);
    }
    EXPECT_EQ(manager->targetToBreakArrayIndex, 5);
    EXPECT_EQ(SlotSprite(0), "B-done");
    EXPECT_EQ(SlotSprite(1), "A-done");
    EXPECT_EQ(SlotSprite(2), "C-done");
    EXPECT_EQ(Count(audio->calls, "PlayCompletedTaskSound"), 5 * (set + 1));
    run.StepSeconds(0.75);  // the completion 1 s after the last board
    if (set == 0) {
      EXPECT_EQ(manager->currentSet, 2);
      EXPECT_EQ(manager->targetToBreakArrayIndex, 0);
      run.StepSeconds(1.1);  // the new targets show up
    }
  }
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentBelt), 2);
  EXPECT_EQ(manager->amountOfSets, 0);
  EXPECT_FALSE(engine::Log::Contains("kNOPE"));

  // A wrong board the row still needs: the flag at its first remaining place, the restart later.
  Load({.currentExam = 1});
  run.StepSeconds(2.1);
  Hit(0);
  Hit(1);  // due: 2; type 1 is at position 3
  EXPECT_EQ(SlotSprite(3), "C-flag");
  EXPECT_TRUE(manager->attemptFlagged());
  run.StepSeconds(1.8 - kFrame);
  EXPECT_EQ(manager->targetToBreakArrayIndex, 1);
  run.StepFrames(2);
  EXPECT_EQ(manager->targetToBreakArrayIndex, 0);
  EXPECT_FALSE(manager->attemptFlagged());
  run.StepFrame();
  EXPECT_EQ(Targets().size(), 3u) << "the targets are made again";
  EXPECT_EQ(SlotSprite(3), "C-flag") << "until the slots clear a second later";
  run.StepSeconds(1.0);
  EXPECT_EQ(SlotSprite(3), "A-empty");
  EXPECT_EQ(SlotSprite(0), "B-empty");

  // A board the rest of the row no longer needs costs nothing.
  Load({.currentExam = 1});
  run.StepSeconds(2.1);
  Hit(0);
  run.StepSeconds(0.2);
  Hit(0);
  EXPECT_FALSE(manager->attemptFlagged());
  EXPECT_EQ(manager->targetToBreakArrayIndex, 1);

  // A late second board: slot 1 flagged on the 38th frame after the first break.
  Load({.currentExam = 1});
  run.StepSeconds(2.1);
  Hit(0);
  run.StepFrames(37);
  EXPECT_FALSE(manager->attemptFlagged());
  run.StepFrame();
  EXPECT_TRUE(manager->attemptFlagged());
  EXPECT_EQ(SlotSprite(1), "C-flag");

  // A late last board: the last slot is flagged.
  Load({.currentExam = 1});
  run.StepSeconds(2.1);
  for (int type : {0, 2, 2, 1}) {
    Hit(type);
    run.StepSeconds(0.2);
  }
  run.StepSeconds(0.5);
  EXPECT_TRUE(manager->attemptFlagged());
  EXPECT_EQ(SlotSprite(4), "C-flag");

  // A break after the last board and before the completion changes nothing.
  Load({.currentExam = 1});
  run.StepSeconds(2.1);
  for (int type : {0, 2, 2, 1, 2}) {
    Hit(type);
    run.StepSeconds(0.2);
  }
  Hit(0);
  EXPECT_FALSE(manager->attemptFlagged());
  EXPECT_EQ(Count(audio->calls, "PlayCompletedTaskSound"), 5);
  run.StepSeconds(1);
  EXPECT_EQ(manager->currentSet, 2);
}

// A flagged row never completes; an old restart or window never reaches the fresh attempt.
TEST_F(BoardExamTest, FlaggedAttemptsNeverPassAndOldRestartsLeaveTheNewOneAlone) {
  // Set 2 is the last; a wrong break, then the rest of the row within the 1.8 s.
  Load({.currentExam = 1});
  run.StepSeconds(2.1);
  manager->amountOfSets = 1;
  Hit(0);
  Hit(1);  // flag at position 3
  for (int type : {2, 2, 1, 2}) Hit(type);
  run.StepSeconds(1.5);
  EXPECT_EQ(manager->amountOfSets, 1) << "no completion of a flagged row";
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentBelt), 1) << "no belt stored";
  run.StepSeconds(1.5);  // the restart, then the targets show up
  for (int type : {0, 2, 2, 1, 2}) {
    Hit(type);
    run.StepSeconds(0.2);
  }
  run.StepSeconds(1);
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentBelt), 2) << "the fresh attempt passes";

  // The last board in its window's closing frame counts as late.
  Load({.currentExam = 1});
  run.StepSeconds(2.1);
  manager->amountOfSets = 1;
  for (int type : {0, 2, 2, 1}) {
    Hit(type);
    run.StepSeconds(0.2);
  }
  run.StepFrames(37 - 12);  // 12 frames passed since the fourth board; the 38th closes the window
  Hit(2);
  run.StepFrame();
  EXPECT_TRUE(manager->attemptFlagged());
  run.StepSeconds(1.5);
  EXPECT_EQ(manager->amountOfSets, 1);
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentBelt), 1);

  // A restart (the developer's E) while a flag's restart and a window are pending.
  Load({.currentExam = 1});
  run.StepSeconds(2.1);
  Hit(0);
  Hit(1);  // flag: a restart is due in 1.8 s
  run.StepSeconds(0.5);
  manager->ResetTargetsAndBoard();
  const std::uint64_t fresh = manager->attempt();
  run.StepSeconds(1.1);
  Hit(0);  // the fresh attempt's first board, its window running
  run.StepSeconds(0.3);  // the old restart's time has come and gone
  EXPECT_EQ(manager->attempt(), fresh);
  EXPECT_EQ(manager->targetToBreakArrayIndex, 1);
  EXPECT_FALSE(manager->attemptFlagged());
}

TEST_F(BoardExamTest, PassAwardsTheBeltCelebratesAndShowsTheClearScreen) {
  struct Case {
    int exam, held;
    int beltAfter;
    bool colour;
    engine::Color belt;
  };
  const Case cases[] = {
      {1, 1, 2, true, engine::Color::FromBytes(121, 121, 121)},
      {2, 2, 3, true, engine::Color::FromBytes(255, 212, 42)},
      {1, 3, 3, true, engine::Color::FromBytes(121, 121, 121)},  // colour by the exam, awarded or not
      {3, 3, 4, false, {}},
      {7, 1, 1, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exam);
    Load({.currentExam = c.exam, .heldBelt = c.held, .sceneSetA = {0}, .sceneSetB = {1}});
    run.StepFrame();
    manager->amountOfSets = 1;
    run.StepSeconds(2.1);
    const std::vector<int> row = manager->currentTaskArray;
    engine::Log::Clear();
    for (int type : row) {
      Hit(type);
      run.StepSeconds(0.2);
    }
    run.StepSeconds(0.85);  // the pass, 1 s after the last board
    EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentBelt), c.beltAfter);
    if (c.held != c.exam && c.exam <= 4) {
      EXPECT_TRUE(engine::Log::Contains("did this exam previously"));
    }
    EXPECT_EQ(Count(fighter->calls, "Celebrate"), 0);
    run.StepSeconds(0.4);
    EXPECT_EQ(Count(fighter->calls, "Celebrate"), 1);
    engine::Object* clear = world.Find(BoardExamName::kClearGO);
    EXPECT_FALSE(clear->activeSelf());
    run.StepSeconds(2.0);
    EXPECT_TRUE(clear->activeSelf());
    EXPECT_EQ(Count(audio->calls, "PlayCompletedExamSound"), 1);
    const engine::Color belt = world.Find(BoardExamName::kBeltToAchieve)->GetComponent<engine::Image>()->color;
    EXPECT_EQ(belt, c.colour ? c.belt : engine::Color{});
  }
}

TEST_F(BoardExamTest, TargetsBreakOnTheSevenBlowsAndComeBackOncePerRepeat) {
  Load({.currentExam = 1});
  run.StepSeconds(2.1);
  Target* low = TargetOf(2);
  ASSERT_NE(low, nullptr);
  for (std::string_view tag : {PlayerAttackTag::kHeavy, PlayerAttackTag::kHeavy2, PlayerAttackTag::kHeavyLow,
                               PlayerAttackTag::kAirPunch, PlayerAttackTag::kOTG}) {
    Hit(2, tag);
    EXPECT_EQ(low->plankHealth, 1) << tag;
  }
  Hit(0);
  for (std::string_view tag : {PlayerAttackTag::kLP, PlayerAttackTag::kLK, PlayerAttackTag::kSweep}) {
    const int before = manager->targetToBreakArrayIndex;
    Hit(2, tag);
    EXPECT_EQ(low->state, TargetState::kBroken);
    EXPECT_LE(manager->targetToBreakArrayIndex, before + 1) << tag;
  }
  // Three breaks on a board that comes back twice: the plank is gone after the third.
  EXPECT_EQ(low->reloadTimes, 0);
  ASSERT_TRUE(low->plank);
  EXPECT_FALSE(low->plank->activeSelf());
  // The hidden board still reports: type 2 is not due (1 is), so the row is flagged.
  Hit(2, PlayerAttackTag::kHP);
  EXPECT_TRUE(manager->attemptFlagged());
  // The other accepted blows break too.
  for (std::string_view tag : {PlayerAttackTag::kHK, PlayerAttackTag::kHeavyUP, PlayerAttackTag::kTwistHitBox}) {
    Load({.currentExam = 1});
    run.StepSeconds(2.1);
    Hit(0, tag);
    EXPECT_EQ(manager->targetToBreakArrayIndex, 1) << tag;
  }
}

// Scene data that would index or dereference past what is there: log lines, and the exam runs on.
TEST_F(BoardExamTest, MissingOrOversizedSceneDataIsLoggedAndSkipped) {
  Load({.currentExam = 9, .slots = 6, .sceneSetA = {0, 1, 2, 0, 1, 2, 0}, .sceneSetB = {3}});
  run.StepSeconds(2.1);
  EXPECT_TRUE(engine::Log::Contains("ExamManager: the set is longer than the board's 6 slots"));
  for (int type : {0, 1, 2, 0, 1, 2}) {
    Hit(type);
    run.StepSeconds(0.2);
  }
  Hit(0);  // the seventh board: judged, no slot to mark
  run.StepSeconds(1.1);
  EXPECT_EQ(manager->currentSet, 2);
  run.StepSeconds(0.1);
  EXPECT_TRUE(engine::Log::Contains("ExamManager: no target template for board type 3"));
  EXPECT_TRUE(engine::Log::Contains("ExamManager: no face for board type 3"));
  EXPECT_TRUE(Targets().empty());

  Load({.currentExam = 1, .statusSprites = 1, .clearGO = false, .mask = false, .stats = false, .fighter = false});
  run.StepSeconds(2.1);
  EXPECT_TRUE(engine::Log::Contains("ExamManager: 'ClearGO' is missing"));
  EXPECT_TRUE(engine::Log::Contains("ExamManager: 'AllElemMask' is missing; the task board shows nothing"));
  EXPECT_TRUE(engine::Log::Contains("ExamManager: the PlayerStats of 'PlayerStats' is missing"));
  EXPECT_TRUE(engine::Log::Contains("StatePatternExams: no fighter tagged 'Player'"));
  manager->amountOfSets = 1;
  for (int type : {0, 2, 2, 1, 2}) {
    Hit(type);
    run.StepSeconds(0.2);
  }
  run.StepSeconds(3.5);
  EXPECT_EQ(manager->amountOfSets, 0) << "passed, with nothing to award or show";

  Load({.currentExam = 1, .statusSprites = 1});
  run.StepSeconds(2.1);
  Hit(0);
  EXPECT_TRUE(engine::Log::Contains("ExamManager: a status sprite list is shorter than three"));
}
