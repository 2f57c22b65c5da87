// The bag's knock-out and respawn: the endless timeline, the level's health and wall threshold,
// the exam phases and the passed exam, and a second knock-out during the climb.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "fight/rhythm_bar.h"
#include "opponent/bag_sprite_change.h"
#include "opponent/bar_script.h"
#include "opponent_fixture.h"
#include "presentation/audio_manager.h"
#include "stage/drop_manager.h"

namespace {

// Matches whole entries, arguments included, so "SpawnItem(1)" does not count a spawn logged with
// another argument. The totals run on through a test, which is why most checks compare them with a
// count taken earlier.
long Count(const std::vector<std::string>& calls, const std::string& entry) {
  return std::count(calls.begin(), calls.end(), entry);
}

struct KnockOutTest : OpponentTest {
  // Null until Fight() has loaded a scene, so every test calls Fight() before Items() or any use
  // of these three.
  DropManager* drops = nullptr;
  RhythmBar* rhythm = nullptr;
  UIManager* ui = nullptr;

  void Fight(int mode, std::vector<int> ints) {
    Load({.mode = mode, .ints = std::move(ints)});
    drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
    rhythm = world.Find(SceneName::kRhythmBarPrime)->GetComponent<RhythmBar>();
    ui = world.Find(SceneName::kUIManager)->GetComponent<UIManager>();
  }

  long Items() const { return Count(drops->calls, "SpawnItem(1)"); }

  // Empties the bag the way a reaction does, without a hit-stop that would shift the timeline.
  void KnockOut() {
    // The health goes to zero first. The guard below then makes this work whether or not emptying
    // the bag has already started the knock-out, so KOLogic() is not run on a bag that is down.
    bag->health.CurrentVal(0);
    if (!bag->bagKO) bag->KOLogic();
  }

  // Gives up silently after `seconds` at 60 frames a second (4 gives 240 frames), so the caller
  // must check bagKO itself.
  void StepUntilUp(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && bag->bagKO; ++i) run.StepFrame();
  }

  // Steps until the climb has ended, at most `seconds`.
  void StepUntilClimbed(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && bag->regenHealthBoolFromKO; ++i) run.StepFrame();
    // Two more frames pass after the flag drops, or after the time limit, before the caller reads
    // the health and the bar.
    run.StepFrames(2);
  }

  // An overlay object that is absent counts as off rather than crashing the test.
  bool OverlayOn(std::string_view name) const {
    const engine::Object* o = world.Find(name);
    return o != nullptr && o->activeSelf();
  }
};

TEST_F(KnockOutTest, ChangeLevelGivesTheMaximumAndTheWallThreshold) {
  Fight(0, {0, 1, 1, 0, 30});
  struct Row {
    int level;
    int maximum;  // whole part
  };
  // From level 2 to 10 the maximum is 100 plus 10 per level, but level 11 gives 209, not 210. Only
  // whole parts are compared, so a fraction above them is accepted.
  for (const Row& r : {Row{2, 120}, Row{3, 130}, Row{9, 190}, Row{10, 200}, Row{11, 209}}) {
    bag->ChangeLevel(r.level);
    EXPECT_EQ(static_cast<int>(bag->health.MaxVal()), r.maximum) << "level " << r.level;
  }
  // Set before ChangeLevel(), which works out the threshold from it: 0.33 * 120 = 39.6, cut to 39,
  // and 120 - 39 = 81.
  bag->wallBreakHealthPercent = 33;
  bag->ChangeLevel(2);
  EXPECT_EQ(bag->wallBreakHealthAmnt, 81) << "whole(120) - whole(0.33 * 120) in single precision";
}

TEST_F(KnockOutTest, EndlessKnockOutsDropItemsAndRespawnAsTheOtherKind) {
  Fight(0, {0, 1, 1, 0, 30});
  ASSERT_EQ(bag->bagType, 0);
  const float barMaximum = bag->healthBarObj->MaxValue();
  struct Step {
    int level;
    int maximum;
    float speedFrom;
    int type;
    const char* lastMove;
    std::string_view overlay;
  };
  // The rows depend on their order. The first climb ends with a speed of 200, which is what the
  // second knock-out starts from, and the first respawn's rage bag is the one that turns back to
  // default.
  const Step steps[] = {{2, 120, 100, 1, "rage", BagSceneName::kRageOverlays},
                        {3, 130, 200, 0, "def2", BagSceneName::kDefaultOverlays}};
  for (const Step& s : steps) {
    SCOPED_TRACE("level " + std::to_string(s.level));
    const long items = Items();
    const long resets = Count(rhythm->calls, "ResetBar");
    KnockOut();
    EXPECT_TRUE(bag->bagKO);
    EXPECT_TRUE(body().GetBool(BagBodyParam::kBagKO));
    EXPECT_EQ(bag->level, s.level);
    EXPECT_EQ(static_cast<int>(bag->health.MaxVal()), s.maximum);
    EXPECT_FLOAT_EQ(bag->regenHealthSpeed, s.speedFrom);

    // Calls KOLogic() directly, because KnockOut() would skip it for a downed bag and its own
    // guard would go untested.
    bag->KOLogic();
    EXPECT_EQ(bag->level, s.level) << "a downed bag is not knocked out twice";

    // Each pair of steps brackets a moment by one frame on either side. This one stops a frame
    // before 1.4 s, and the next two frames end a frame after it, with the first item dropped in
    // between.
    run.StepSeconds(1.4 - 1.0 / 60);
    EXPECT_EQ(Items(), items);
    run.StepSeconds(2.0 / 60);
    EXPECT_EQ(Items(), items + 1);
    run.StepSeconds(0.7);
    EXPECT_EQ(Items(), items + 2);

    // The draw must be queued before the respawn at 3.6 s uses it. Only the step from default to
    // rage needs one.
    if (s.type == 1) world.random().ScriptInts({1});  // default -> rage
    // The time so far is 2.1 s plus one frame, so this wait ends one frame short of 3.6 s.
    run.StepSeconds(3.6 - 2.1 - 2.0 / 60);
    EXPECT_TRUE(bag->bagKO) << "still down just before 3.6 s";
    run.StepSeconds(2.0 / 60);
    EXPECT_FALSE(bag->bagKO);
    EXPECT_FALSE(body().GetBool(BagBodyParam::kBagKO));
    EXPECT_TRUE(body().IsInState(BagBodyState::kJumpIn)) << "the respawned bag jumps back in";
    EXPECT_EQ(bag->bagType, s.type);
    EXPECT_EQ(bag->previousEnemyType, s.type);
    EXPECT_EQ(bag->moveList.back(), s.lastMove);
    EXPECT_EQ(Count(rhythm->calls, "ResetBar"), resets + 1);
    EXPECT_TRUE(OverlayOn(s.overlay));
    EXPECT_EQ(bag->bagSprites->folderName, s.type == 1 ? "bag2" : "bag");
    EXPECT_TRUE(bag->regenHealthBoolFromKO);
    // The bar takes the new maximum only once the climb is over. During the second climb it
    // therefore still shows 120, the maximum reached at level 2, while the bag's own is already
    // 130.
    EXPECT_FLOAT_EQ(bag->healthBarObj->MaxValue(), s.level == 2 ? barMaximum : 120.0f)
        << "the bar keeps the old maximum during the climb";

    StepUntilClimbed(2);
    EXPECT_FALSE(bag->regenHealthBoolFromKO);
    EXPECT_FLOAT_EQ(bag->health.CurrentVal(), bag->health.MaxVal());
    EXPECT_FLOAT_EQ(bag->healthBarObj->MaxValue(), bag->health.MaxVal());
    EXPECT_FLOAT_EQ(bag->regenHealthSpeed, 200);
  }
}

TEST_F(KnockOutTest, AKnockOutDuringTheClimbStopsTheOldClimb) {
  Fight(0, {1, 1, 1, 0, 30});  // a rage bag: its respawn needs no draw
  KnockOut();
  run.StepSeconds(3.6 + 2.0 / 60);
  ASSERT_FALSE(bag->bagKO);
  ASSERT_TRUE(bag->regenHealthBoolFromKO);
  // Taken after the first knock-out has dropped its two items, so the later "+ 2" covers the
  // second knock-out alone.
  const long items = Items();

  KnockOut();  // emptied again while climbing
  ASSERT_TRUE(bag->bagKO);
  EXPECT_EQ(bag->level, 3);
  EXPECT_FALSE(bag->regenHealthBoolFromKO);
  // Read after the knock-out, so the check below asks only that the health stays put, whatever
  // value it was left at.
  const float downAt = bag->health.CurrentVal();
  // 200 frames are about 3.3 s, short of the 3.6 s respawn, so a bag that gets up in this loop was
  // not lifted by its own timeline.
  for (int i = 0; i < 200; ++i) {
    run.StepFrame();
    ASSERT_TRUE(bag->bagKO) << "frame " << i << ": the old climb must not lift the downed bag";
  }
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), downAt);
  bag->HurtHigh();  // a hit on the downed bag starts no further knock-out
  EXPECT_EQ(bag->level, 3);
  EXPECT_EQ(bag->timesRespawned, 0);

  // The second respawn starts from a default bag and so needs a draw, queued here with some 16
  // frames to go.
  world.random().ScriptInts({2});  // default -> rock
  StepUntilUp(4);
  EXPECT_FALSE(bag->bagKO);
  EXPECT_EQ(Items(), items + 2);
  EXPECT_EQ(bag->moveList.back(), "rock");
  StepUntilClimbed(2);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 130);
  EXPECT_FLOAT_EQ(bag->healthBarObj->MaxValue(), 130);
}

struct Phase {
  const char* move;
  float maximum;
  int type;
  std::string_view overlay;
  const char* text = "";  // the phase key the knock-out passes on
  // The value of bag->respawns right after this phase's knock-out. Mode 10 reads 1, then 0, and
  // the knock-out that finds none left passes the exam.
  int respawnsLeft = 0;
};
struct Exam {
  int mode;
  std::vector<int> ints;
  // When empty, the very first knock-out passes the exam.
  std::vector<Phase> phases;  // the respawns in order; the knock-out after the last passes
};

struct ExamKnockOutTest : KnockOutTest, ::testing::WithParamInterface<Exam> {};

TEST_P(ExamKnockOutTest, PhasesRespawnWithTheirMovesAndHealthThenTheExamPassesOnce) {
  const Exam& e = GetParam();
  Fight(e.mode, e.ints);
  for (std::size_t k = 0; k < e.phases.size(); ++k) {
    const Phase& p = e.phases[k];
    SCOPED_TRACE(p.move);
    KnockOut();
    // The counters and the move list change at the knock-out itself, so they are checked before
    // any frame is stepped. Health, type and overlay are checked after the respawn.
    EXPECT_EQ(bag->timesRespawned, static_cast<int>(k) + 1);
    EXPECT_EQ(bag->respawns, p.respawnsLeft);
    EXPECT_EQ(bag->moveList.back(), p.move);
    EXPECT_TRUE(engine::Log::Contains(std::string("set exam moves ") + p.text)) << p.text;
    run.StepSeconds(3.6 + 2.0 / 60);
    EXPECT_FALSE(bag->bagKO);
    EXPECT_FLOAT_EQ(bag->health.MaxVal(), p.maximum);
    EXPECT_EQ(bag->bagType, p.type);
    EXPECT_TRUE(OverlayOn(p.overlay));
    StepUntilClimbed(3);
    EXPECT_FLOAT_EQ(bag->health.CurrentVal(), p.maximum);
  }
  const long items = Items();
  auto* audio = world.Find(SceneName::kAudioManager)->GetComponent<AudioManager>();
  KnockOut();
  EXPECT_EQ(Count(ui->calls, "QueueKOScreen"), 1);
  EXPECT_TRUE(body().GetBool(BagBodyParam::kBagKOExam));
  EXPECT_FLOAT_EQ(body().GetFloat(BagBodyParam::kHurtSpeed), 0.5f);
  // The passed exam has three moments, each bracketed by a frame: 1.4 s for the item, the sound
  // and the belt, 3.6 s for the player's celebration, and 5.8 s for the celebration screen.
  run.StepSeconds(1.4 - 1.0 / 60);
  EXPECT_EQ(Items(), items);
  EXPECT_EQ(Count(audio->calls, "PlayCompletedExamSound"), 0);
  run.StepSeconds(2.0 / 60);
  EXPECT_FLOAT_EQ(body().GetFloat(BagBodyParam::kHurtSpeed), 1);
  EXPECT_EQ(Items(), items + 1);
  EXPECT_EQ(Count(audio->calls, "PlayCompletedExamSound"), 1);
  // The belt number is the mode plus one, so mode 6 must log SetAchievableBeltColor(7).
  EXPECT_EQ(Count(ui->calls, "SetAchievableBeltColor(" + std::to_string(e.mode + 1) + ")"), 1);
  run.StepSeconds(2.2 - 2.0 / 60);
  EXPECT_EQ(Count(player->calls, "Celebrate"), 0);
  run.StepSeconds(2.0 / 60);
  EXPECT_EQ(Count(player->calls, "Celebrate"), 1);
  run.StepSeconds(2.2 - 2.0 / 60);
  EXPECT_EQ(Count(ui->calls, "QueueCelebrationScreen"), 0);
  run.StepSeconds(2.0 / 60);
  EXPECT_EQ(Count(ui->calls, "QueueCelebrationScreen"), 1);
  EXPECT_EQ(Count(ui->calls, "UpdateFinalValues"), 1);
  // This runs to about 8.8 s, far beyond the 3.6 s at which a bag with phases left would stand up,
  // and shows that the final values are not updated again.
  run.StepSeconds(3);
  EXPECT_TRUE(bag->bagKO) << "the passed exam's bag stays down";
  EXPECT_EQ(Count(ui->calls, "UpdateFinalValues"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Exams, ExamKnockOutTest,
    ::testing::Values(
        Exam{1, {0, 30}, {}}, Exam{3, {0, 30}, {}}, Exam{4, {0, 30}, {}},
        Exam{6, {0, 30}, {{"exam6Phase2", 140, 0, BagSceneName::kDefaultOverlays, "secondPhaseExam6"}}},
        Exam{7, {0, 30}, {{"exam7Phase2", 140, 0, BagSceneName::kDefaultOverlays, "secondPhaseExam7"}}},
        Exam{9, {0, 30}, {{"exam9Phase2", 140, 2, BagSceneName::kRockOverlays, "secondPhaseExam9"}}},
        Exam{10,
             {0, 30},
             {{"exam10Phase2", 40, 2, BagSceneName::kRockOverlays, "secondPhaseExam10", 1},
              {"exam10Phase3", 200, 0, BagSceneName::kDefaultOverlays, "thirdPhaseExam10"}}},
        Exam{91, {1, 1, 0, 30}, {}}),
    [](const ::testing::TestParamInfo<Exam>& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(KnockOutTest, TheLastExamKnockOutDuringTheClimbPassesOnce) {
  Fight(6, {0, 30});
  KnockOut();
  run.StepSeconds(3.6 + 2.0 / 60);
  ASSERT_TRUE(bag->regenHealthBoolFromKO);
  KnockOut();
  // Long enough for the whole 5.8 s timeline of the pass. Each count of 1 below shows that the
  // first knock-out's respawn and climb added no second ending.
  run.StepSeconds(8);
  EXPECT_TRUE(bag->bagKO);
  EXPECT_EQ(bag->level, 3);
  EXPECT_EQ(Count(ui->calls, "QueueKOScreen"), 1);
  EXPECT_EQ(Count(ui->calls, "QueueCelebrationScreen"), 1);
  EXPECT_EQ(Count(ui->calls, "UpdateFinalValues"), 1);
}

}  // namespace
