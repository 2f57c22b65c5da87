// Scenario "bag_modes": one seeded endless fight on the real scene that walks the bag through its
// modes in turn: the obstacle phase and back, rage to its drain, stone armour broken by ten hits,
// a knock-out of the fighter with its celebration and a revive, and then belt exam 2's course.
#include "common/bag_names.h"
#include "common/scene_names.h"
#include "duel_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "opponent/bar_script.h"
#include "presentation/flash_white.h"
#include "stage/rocket_phase_manager.h"

namespace {
// The simulation advances 1/60 s at a time, so no event can be timed more finely than this.
constexpr double kFrame = 1.0 / 60;
// A wait sees its event at most one frame after it happens; the extra millisecond absorbs rounding
// in the summed frame times.
constexpr double kTolerance = kFrame + 1e-3;

// The phases share one world and one bag, so their order matters. Each duel phase up to the stone
// armour ends by waiting for the bag to stand idle in its main state, which is the start the next
// one needs. The exam phase comes last because it unloads the scene.
struct BagModesScenarioTest : DuelTest {
  std::string BodyState() { return bag->bodyAnimator->currentStateName(); }
  engine::Animator& FighterBody() {
    return *world.Find(std::string(SceneName::kPlayerSprite))->GetComponent<engine::Animator>();
  }
  bool InMainState() { return enemy->currentState == enemy->attackState2.get(); }
  // The time at which `calls` next gains an entry starting with `prefix`, or -1.
  double When(const std::vector<std::string>& calls, std::string_view prefix, double limit) {
    // The count is taken before any stepping, so entries already in the log never satisfy the
    // wait. `limit` is a point on the scene clock and not a duration, which is why callers pass
    // sums such as raged + 1. A timeout returns -1, and the caller's EXPECT_NEAR then fails.
    const long before = Count(calls, prefix);
    return RunUntil([&] { return Count(calls, prefix) > before; }, limit) ? Now() : -1;
  }
  // Steps until the bag stands idle in its main state with no reaction or attack running.
  bool SettleInTheDuel(double limit) {
    // The state machine can be back in its main state while the body still plays a reaction or an
    // attack, so the state, the pose and both flags must agree before the next phase begins.
    return RunUntil(
        [&] { return InMainState() && BodyState() == BagBodyState::kIdle && !bag->brokenRhythm && !bag->doingAttack; },
        limit);
  }

  void ObstacleHandOverAndBack() {
    SCOPED_TRACE("obstacle phase");
    RocketPhaseManager* director = enemy->ObstaclesOrNull();
    ASSERT_NE(director, nullptr);
    // With 5 as the single index on the list, the special thrown below has to be the obstacle run,
    // whatever the seed draws.
    enemy->attackState2->availableIndexes = {5};
    enemy->attackState2->currentBagType = 0;  // a default bag, whose special 5 is the obstacle run
    const float startX = player->transform().position().x;
    enemy->attackState2->BagSpecialAttack();
    ASSERT_EQ(enemy->currentState, enemy->obstacleState.get());
    ASSERT_TRUE(RunUntil([&] { return BodyState() == "BRage"; }, Now() + 1)) << "the rage pose";
    const double raged = Now();
    EXPECT_NEAR(When(hub->calls, "ZoomOutCamera", raged + 1) - raged, 0.5, kTolerance);
    // The wait runs 0.5 s to the zoom-out and another 1.4 s to the spawn, so 1.9 s from the pose.
    // Measuring both from `raged` keeps a late frame in the first wait from adding to the second.
    const double spawned = When(director->calls, "SpawnXAmount", raged + 3);
    EXPECT_NEAR(spawned - raged, 1.9, kTolerance);
    EXPECT_EQ(Count(player->calls, "MoveBack"), 1);
    EXPECT_TRUE(FighterBody().GetBool("rollBack")) << "the fighter rolls back";
    const int objects = SpawnedObjects(director->calls);
    EXPECT_GE(objects, 14);
    EXPECT_LE(objects, 18);
    EXPECT_TRUE(bag->obstacleMode);
    run.StepSeconds(1.5);
    EXPECT_EQ(BodyState(), "B_out") << "the bag is out for the phase";
    EXPECT_LT(player->transform().position().x, startX) << "the fighter has rolled back";

    // The real run hands back at its end: the bag jumps in and the fighter rolls in.
    ASSERT_TRUE(RunUntil([&] { return Count(enemy->calls, "DoneSpawningBarrels") > 0; }, spawned + 40));
    // The bound follows the drawn count at 1.1 s an object, less a small margin: 14 objects need
    // at least 15.35 s and 18 need 19.75 s. Both lie well inside the 40 s limit of the wait above.
    EXPECT_GE(Now() - spawned, objects * 1.1 - 0.05) << "the run takes its objects' time";
    ASSERT_TRUE(RunUntil([&] { return BodyState() == BagBodyState::kJumpIn; }, Now() + 0.5)) << "the jump in";
    EXPECT_EQ(Count(player->calls, "RollBackIn"), 1) << "the fighter rolls in";
    // The jump-in starts before the main state returns, so the fighter's position and the obstacle
    // flag are checked only after this wait.
    ASSERT_TRUE(RunUntil([&] { return InMainState(); }, Now() + 5));
    EXPECT_NEAR(player->transform().position().x, startX, 0.05f) << "back on its spot";
    EXPECT_FALSE(bag->obstacleMode);
    ASSERT_TRUE(SettleInTheDuel(Now() + 10)) << "the bag back in its main state";
  }

  void RageThroughToTheDrain() {
    SCOPED_TRACE("rage");
    auto* flash = bag->flashWhite.get();
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(bag->glow2.get(), nullptr);
    ASSERT_NE(bag->healthBarObj.get(), nullptr);
    // Earlier phases may already have logged this reaction, so the drain is checked as one more
    // than the count here.
    const long broken = Count(bag->calls, "RhythmBroken");
    bag->SwitchRageOn();  // what the rage special calls
    EXPECT_EQ(enemy->currentState, enemy->rageState.get());
    EXPECT_TRUE(bag->rageMode);
    EXPECT_EQ(flash->calls.back(), "StayRed") << "red";
    EXPECT_TRUE(bag->glow2->enabled()) << "the glow";
    const float barStart = bag->healthBarObj->xPos;
    run.StepSeconds(2);
    EXPECT_LT(bag->healthBarObj->xPos, barStart) << "the rage bar drains";
    EXPECT_TRUE(bag->rageMode);
    // Nothing here switches the rage off; the flag has to fall through the fight's own stepping.
    // The checks below then look at what the end of the rage leaves behind, starting with exactly
    // one rhythm-broken reaction.
    ASSERT_TRUE(RunUntil([&] { return !bag->rageMode; }, Now() + 30)) << "the drain ends the rage";
    EXPECT_EQ(Count(bag->calls, "RhythmBroken"), broken + 1);
    EXPECT_TRUE(bag->brokenRhythm) << "stunned";
    EXPECT_EQ(flash->calls.back(), "ReturnRed");
    EXPECT_FALSE(bag->glow2->enabled());
    EXPECT_TRUE(InMainState());
    ASSERT_TRUE(RunUntil([&] { return BodyState() == "B_stunned"; }, Now() + 3)) << "the stun pose";
    ASSERT_TRUE(SettleInTheDuel(Now() + 10)) << "the stun wears off";
  }

  void StoneArmourBrokenByTenHits() {
    SCOPED_TRACE("stone armour");
    bag->ClobberingTime();  // what the stone-armour special calls
    // The armour goes on in two steps, the stone-up pose first and the rock state after it, so the
    // hits must wait for both.
    ASSERT_TRUE(RunUntil([&] { return BodyState() == "B_rockUp"; }, Now() + 2)) << "the stone-up";
    ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->rockState.get(); }, Now() + 2));
    EXPECT_TRUE(bag->rockUp);
    int hits = 0;
    // The loop also ends when the rock state is left, so armour that broke on the seventh hit
    // would leave `hits` at 7 and fail the count below. The half second after each hit gives its
    // reaction time to run. The tenth hit skips the check for stone because it is the one that
    // breaks it.
    while (hits < 10 && enemy->currentState == enemy->rockState.get()) {
      bag->HurtHigh();
      ++hits;
      run.StepSeconds(0.5);
      if (hits < 10) {
        EXPECT_TRUE(bag->rockUp) << "still stone after " << hits;
      }
    }
    EXPECT_EQ(hits, 10);
    EXPECT_FALSE(bag->rockUp);
    EXPECT_TRUE(InMainState());
    EXPECT_TRUE(enemy->attackState2->waitForStoned);
    ASSERT_TRUE(SettleInTheDuel(Now() + 10));
  }

  void KnockOutThenRevive() {
    SCOPED_TRACE("knock-out");
    // One half heart left: the bag's next blow that lands ends the fight.
    player->playerHealth = 1;
    // The test throws no blow itself. It waits for the bag's own attacks to land, hence the long
    // limit of 60 s.
    ASSERT_TRUE(RunUntil([&] { return player->KnockOutBool; }, Now() + 60)) << "the bag's blows knock out";
    ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->endState.get(); }, Now() + 5));
    ASSERT_TRUE(RunUntil([&] { return Count(hub->calls, "QueEndScreen") > 0; }, Now() + 15));
    EXPECT_TRUE(player->doneCelebrating);
    // The pose is left to the random draw here, so either one passes.
    EXPECT_TRUE(bag->bodyAnimator->GetBool("celebrationA") || bag->bodyAnimator->GetBool("celebrationB"))
        << "a celebration pose";
    // Five more seconds in the end state show that the celebration and the end screen are each
    // requested once and not again on later frames.
    run.StepSeconds(5);
    EXPECT_EQ(Count(bag->calls, "Celebrate"), 1);
    EXPECT_EQ(Count(hub->calls, "QueEndScreen"), 1);

    player->Revive();
    ASSERT_TRUE(RunUntil([&] { return BodyState() == "B_popOff"; }, Now() + 3)) << "the taunt";
    EXPECT_FALSE(bag->bodyAnimator->GetBool("celebrationA"));
    EXPECT_FALSE(bag->bodyAnimator->GetBool("celebrationB"));
    EXPECT_TRUE(InMainState());
    EXPECT_FALSE(player->KnockOutBool);
    EXPECT_EQ(Count(bag->calls, "Celebrate"), 1);
  }

  void ExamTwoCourse() {
    SCOPED_TRACE("exam 2");
    world.UnloadAllScenes();
    Load(2);
    const double loaded = Now();  // the scene clock starts again with the load
    // The director used in the obstacle phase belonged to the unloaded scene, so it has to be
    // looked up again.
    RocketPhaseManager* director = enemy->ObstaclesOrNull();
    ASSERT_NE(director, nullptr);
    run.StepFrame();
    EXPECT_EQ(BodyState(), "B_dashOut") << "the bag dashes out";
    EXPECT_NEAR(When(hub->calls, "ZoomOutCamera", loaded + 4) - loaded, 2.5, kTolerance);
    EXPECT_EQ(Count(player->calls, "MoveBack"), 1) << "the fighter steps back";
    // The course is asked for 3 s after the zoom-out, so 5.5 s after the load.
    EXPECT_NEAR(When(director->calls, "SpawnExam(0)", loaded + 7) - loaded, 5.5, kTolerance);
    EXPECT_EQ(enemy->currentState, enemy->obstacleState.get());
  }
};

// A failed ASSERT inside a phase leaves only that phase's function. The HasFatalFailure checks
// stop the test there, since a later phase would start from a bag in the wrong state.
TEST_F(BagModesScenarioTest, ObstacleRageStoneKnockOutAndExamTwoInTurn) {
  Load();
  ASSERT_TRUE(RunUntil([&] { return InMainState(); }, 10));
  ASSERT_TRUE(SettleInTheDuel(Now() + 10));
  ObstacleHandOverAndBack();
  if (HasFatalFailure()) return;
  RageThroughToTheDrain();
  if (HasFatalFailure()) return;
  StoneArmourBrokenByTenHits();
  if (HasFatalFailure()) return;
  KnockOutThenRevive();
  if (HasFatalFailure()) return;
  ExamTwoCourse();
  // The warning count is read once at the very end, after all the phases have run.
  EXPECT_EQ(Warnings(), 0u);
}

}  // namespace
