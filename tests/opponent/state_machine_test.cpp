// The machine: its score bands, the events it hands to each state, the "any" switches, and the
// rage, rock and obstacle states.
#include <string>

#include "common/bag_names.h"
#include "engine/time/time.h"
#include "common/scene_index.h"
#include "fight/tutorial_state.h"
#include "machine_fixture.h"
#include "opponent/end_state.h"
#include "opponent/intro_state.h"
#include "opponent/obstacle_state.h"

namespace {

TEST_F(MachineTest, ScoreBandsRaiseTheBagAndKeepItAfterAReset) {
  struct Band {
    int score, bagDifficulty, cpuDifficulty;
    float speed;
    int from, to;
    float duration;
  };
  const Band bands[] = {
      {19, 1, 1, 0.9f, 0, 8, 0.6f},   {20, 2, 2, 0.95f, 0, 24, 0.6f}, {35, 2, 2, 0.95f, 0, 24, 0.6f},
      {36, 3, 3, 1.0f, 0, 31, 0.7f},  {47, 3, 3, 1.0f, 0, 31, 0.7f},  {48, 4, 3, 1.1f, 16, 32, 0.8f},
      {57, 4, 3, 1.1f, 16, 32, 0.8f}, {58, 5, 3, 1.2f, 16, 32, 0.8f}, {77, 5, 3, 1.2f, 16, 32, 0.8f},
      {78, 6, 3, 1.3f, 16, 43, 0.8f}, {95, 6, 3, 1.3f, 16, 43, 0.8f}, {96, 7, 3, 1.5f, 16, 43, 0.8f},
      {500, 7, 3, 1.5f, 16, 43, 0.8f}, {0, 7, 3, 1.5f, 16, 43, 0.8f},
  };
  bag->IncreaseSpeed(0);
  for (const Band& b : bands) {
    SCOPED_TRACE(b.score);
    bag->bodyAnimator->SetFloat(BagBodyParam::kBagStartupSpeed, 0);
    enemy->CheckScore(b.score);
    EXPECT_EQ(bag->bagDifficulty, b.bagDifficulty);
    EXPECT_EQ(enemy->cpuDifficulty, b.cpuDifficulty);
    if (b.score >= 20) {
      EXPECT_FLOAT_EQ(bag->bodyAnimator->GetFloat(BagBodyParam::kBagStartupSpeed), b.speed);
    }
    EXPECT_EQ(enemy->startingRangeOfAtks, b.from);
    EXPECT_EQ(enemy->endRangeOfAtks, b.to);
    EXPECT_FLOAT_EQ(enemy->stateDuration, b.duration);
  }
}

TEST_F(MachineTest, EventsReachOnlyTheStatesThatHandleThem) {
  IntroState* intro = enemy->introState.get();
  RageState* rage = enemy->rageState.get();
  RockState* rock = enemy->rockState.get();
  // In the main state a hit starts its hurt clock; elsewhere the same event has its own meaning.
  enemy->currentState = main;
  enemy->Hurt();
  EXPECT_TRUE(main->duringHurt);
  const int combination = main->combinationNumber;
  enemy->Hurt(1);
  EXPECT_NE(main->combinationNumber, combination);
  enemy->Hurt(2);
  main->attacksDone = 0;
  enemy->AtkDone();
  EXPECT_EQ(main->attacksDone, 1);
  EXPECT_TRUE(main->defenseWaitTimerStart);

  // A state that leaves inside a handler lets the next test see the new state.
  FreshMainState();
  main->doOnce2 = false;
  enemy->currentState = rock;
  rock->waitForNext = false;
  enemy->AtkDone();
  EXPECT_TRUE(rock->waitForNext);

  for (IEnemyState* quiet : {static_cast<IEnemyState*>(intro), static_cast<IEnemyState*>(enemy->endState.get()),
                             static_cast<IEnemyState*>(enemy->obstacleState.get()),
                             static_cast<IEnemyState*>(enemy->tutorialState.get())}) {
    enemy->currentState = quiet;
    FreshMainState();
    bag->calls.clear();
    enemy->Hurt();
    enemy->HurtDone();
    enemy->AtkDone();
    enemy->BlockingDone();
    enemy->PlayerAttackingDone();
    EXPECT_EQ(enemy->currentState, quiet);
    EXPECT_FALSE(main->duringHurt);
    EXPECT_FALSE(main->defenseWaitTimerStart);
  }

  // The raging bag answers a hit with a flurry; the armoured one with its taunt.
  enemy->currentState = rage;
  world.random().ScriptInts({5, 0});  // no taunt, flurry entry 17
  enemy->Hurt();
  EXPECT_TRUE(Raised("quessira"));
  enemy->currentState = rock;
  bag->bodyAnimator->ResetTrigger(BagGuardParam::kPopOff);
  enemy->Hurt();
  EXPECT_TRUE(Raised(BagGuardParam::kPopOff));
}

TEST_F(MachineTest, TheAnySwitchesApplyFromEveryState) {
  for (IEnemyState* from : {static_cast<IEnemyState*>(main), static_cast<IEnemyState*>(enemy->rockState.get()),
                            static_cast<IEnemyState*>(enemy->endState.get())}) {
    for (int code = 0; code <= 2; ++code) {
      enemy->currentState = from;
      enemy->ChangeBagTypeAndState(code);
      EXPECT_EQ(enemy->currentState, from);
    }
    enemy->currentState = from;
    enemy->ChangeBagTypeAndState(3);
    EXPECT_EQ(enemy->currentState, enemy->rockState.get());
    enemy->currentState = from;
    enemy->rageState->doOnce = false;
    enemy->ChangeBagTypeAndState(4);
    EXPECT_EQ(enemy->currentState, enemy->rageState.get());
    EXPECT_TRUE(enemy->rageState->doOnce);  // the first flurry comes again
    enemy->ChangeBagTypeAndState(5);
    EXPECT_EQ(enemy->currentState, main);
  }
}

TEST_F(MachineTest, TheArmouredBagThrowsEachCombinationThreeTimes) {
  // The rocks hurt the fighter for real: enough half hearts keep the fight going for the throws.
  player->playerHealth = 1000;
  enemy->currentState = enemy->rockState.get();
  RockState* rock = enemy->rockState.get();
  std::vector<std::string> thrown;
  for (int f = 0; f < 60 * 40; ++f) {
    const std::size_t before = bag->calls.size();
    run.StepFrame();
    for (std::size_t k = before; k < bag->calls.size(); ++k)
      if (bag->calls[k].rfind("MemoryAtkRock", 0) == 0) thrown.push_back(bag->calls[k]);
  }
  ASSERT_GE(thrown.size(), 4u);
  EXPECT_EQ(thrown[0], thrown[1]);
  EXPECT_EQ(thrown[1], thrown[2]);
  EXPECT_NE(thrown[2], thrown[3]);
  // A second entry skips the opening and resumes the clock.
  const float clock = rock->waitForNextTimer;
  enemy->currentState = main;
  run.StepSeconds(1);
  enemy->ChangeBagTypeAndState(3);
  run.StepFrame();
  EXPECT_GE(rock->waitForNextTimer, clock);
}

// Once the fighter is down, the main state only counts to the end: the open guard window throws
// nothing, and the end state comes two seconds later.
TEST_F(MachineTest, AKnockedOutFighterMeetsNoMoreBlowsBeforeTheEnd) {
  enemy->currentState = main;
  main->doOnce2 = false;
  main->defenseWaitTimerStart = true;  // the window would attack after 1.8 s
  player->KnockOutBool = true;
  run.StepSeconds(1.9);
  EXPECT_EQ(main->regularAttacksDone, 0);
  EXPECT_FALSE(main->justDidAtk);
  EXPECT_EQ(enemy->currentState, main);
  run.StepSeconds(0.2);
  EXPECT_EQ(enemy->currentState, enemy->endState.get());
}

TEST_F(MachineTest, AnObstacleRunHandsBackThroughTheFightersRoll) {
  enemy->currentState = main;
  main->availableIndexes = {5};
  world.random().ScriptInts({0});
  main->BagSpecialAttack();
  ASSERT_EQ(enemy->currentState, enemy->obstacleState.get());
  run.StepSeconds(2.5);  // the hand-over plays before the run starts
  EXPECT_TRUE(bag->obstacleMode);
  enemy->DoneSpawningBarrels();
  EXPECT_EQ(Calls(bag->calls, "TransitionBackIn"), 1);
  EXPECT_EQ(Calls(player->calls, "RollBackIn"), 1);
  // The fighter rolls back in from where the hand-over's roll took it, and settles 0.4 s at its
  // spot before the fight resumes.
  run.StepSeconds(0.4);
  EXPECT_EQ(enemy->currentState, enemy->obstacleState.get());
  for (int frame = 0; frame < 180 && enemy->currentState != main; ++frame) run.StepFrame();
  EXPECT_EQ(enemy->currentState, main);
  EXPECT_FALSE(bag->obstacleMode);

  // A knock-out during a run ends the fight at once.
  enemy->currentState = enemy->obstacleState.get();
  player->KnockOutBool = true;
  run.StepFrame();
  EXPECT_EQ(enemy->currentState, enemy->endState.get());
}

TEST_F(MachineTest, TheTutorialStartGivesTheControlsAndTheEndlessSwitchRunsTheIntro) {
  bag->TellSpeTutorialStart();
  EXPECT_EQ(Calls(player->calls, "TurnOn(1)"), 1);
  EXPECT_EQ(Calls(enemy->tutorialState->calls, "GoToAction(1)"), 1);
  enemy->ToEndlessMode();
  EXPECT_EQ(enemy->currentState, enemy->introState.get());
  EXPECT_EQ(enemy->introState->tutorialOrEndlessExam, 0);
}

}  // namespace

namespace {

// A machine on its own, without its cast: every call it cannot make is logged once and skipped.
TEST(LoneMachine, RunsItsIntroAndDuelWithoutItsCast) {
  engine::World world;
  engine::HeadlessRunner run{world};
  engine::Log::Clear();
  world.LoadSceneNow(SceneIndex::kFight, "lone", [](engine::Scene& s) {
    s.CreateObject("machine").AddComponent<StatePatternEnemy>();
  });
  auto* machine = world.Find("machine")->GetComponent<StatePatternEnemy>();
  run.StepSeconds(8);
  EXPECT_EQ(machine->currentState, machine->attackState2.get());
  machine->Hurt();
  machine->AtkDone();
  machine->BlockingDone();
  machine->CheckScore(50);
  machine->DoneSpawningBarrels();
  machine->attackState2->availableIndexes = {5, 8, 9, 7};
  for (int k = 0; k < 8; ++k) machine->attackState2->BagSpecialAttack();
  run.StepSeconds(2);
  long noBag = 0;
  for (const auto& line : engine::Log::Lines()) noBag += line.text.find("no Bag tagged") != std::string::npos;
  EXPECT_EQ(noBag, 1);
}

}  // namespace
