// The main attacking state: what each attack call throws, the special moves and their gates, the
// pool the move lists build, and the clocks of its per-frame step.
#include <vector>

#include "common/bag_names.h"
#include "engine/time/time.h"
#include "machine_fixture.h"
#include "opponent/obstacle_state.h"

namespace {

// The counters are set before the call, and r and m are scripted draws. With 0 done against r 4 a
// regular entry is thrown and the count becomes 1. In both special rows the count is one below r
// (3 against 4, 7 against 8) and returns to 0, even when the empty pool falls back to the regular
// entry. With five attacks done, m 4 gives the memory attack and clears attacksDone, while m 5
// leaves it at 5.
TEST_F(MachineTest, AnAttackCallThrowsARegularAMemoryOrASpecialAttack) {
  struct Case {
    const char* what;
    int doneBefore, r, attacksDone, m;
    std::vector<int> pool;
    const char* raised;  // body bool of the entry thrown, or null
    bool memory;
    int doneAfter, attacksDoneAfter;
  };
  const Case cases[] = {
      {"regular entry e", 0, 4, 0, 4, {}, "overhead", false, 1, 0},
      {"memory once five are done", 0, 4, 5, 4, {}, nullptr, true, 1, 0},
      {"five done but m 5: regular", 0, 4, 5, 5, {}, "overhead", false, 1, 5},
      {"special at the bound", 3, 4, 0, -1, {33}, "BlankerRollBl", false, 0, 0},
      {"empty pool: the regular entry", 7, 8, 0, -1, {}, "overhead", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshMainState();
    // Lowered first, since a bool left raised by the row before would let the Raised check pass
    // without a throw.
    for (std::string_view name : {"overhead", "BlankerRollBl"}) bag->bodyAnimator->SetBool(name, false);
    bag->calls.clear();
    main->regularAttacksDone = c.doneBefore;
    main->attacksDone = c.attacksDone;
    main->availableIndexes = c.pool;
    // A value other than 0, so the check after the call can show that SequenceOfAttacks leaves
    // this clock alone.
    main->atkTimer = 1.5f;
    // Draws in the order e, r, m; the special's pick is drawn last.
    if (c.m >= 0) {
      world.random().ScriptInts({1, c.r, c.m});
    } else {
      // A row with m at -1 expects a special, so the third number is meant for the pick from the
      // pool: 0 takes 33, the only entry there.
      world.random().ScriptInts({1, c.r, 0});
    }
    main->SequenceOfAttacks();
    if (c.raised != nullptr) {
      EXPECT_TRUE(Raised(c.raised));
    }
    EXPECT_EQ(Calls(bag->calls, "MemoryAtk"), c.memory ? 1 : 0);
    EXPECT_EQ(main->regularAttacksDone, c.doneAfter);
    EXPECT_EQ(main->attacksDone, c.attacksDoneAfter);
    EXPECT_TRUE(main->justDidAtk);
    EXPECT_FLOAT_EQ(main->atkTimer, 1.5f);
    world.random().ClearScript();
  }
}

// Code 5 hands over to the obstacle state with the clock at 60 or more, bag type 0 and able true;
// at 59.9 it plays the uppercut instead. Code 8 is refused for type 1 or during its cool-down,
// code 9 for type 2 or during its own. Code 7 is the one row that expects both a raised entry and
// a call on the bag.
TEST_F(MachineTest, EachSpecialCodeActsOrPlaysItsEntryWhenItsGateIsShut) {
  struct Case {
    const char* what;
    int code;
    float obstacleClock;
    int bagType;
    bool able, stonedCoolDown, rageCoolDown;
    const char* raised;       // the shut gate's entry (body bool), or null
    const char* handOver;     // the bag's hand-over call, or null
  };
  const Case cases[] = {
      {"obstacle, clock 70", 5, 70, 0, true, false, false, nullptr, "TransitionObstacleMode"},
      {"obstacle, clock 60", 5, 60, 0, true, false, false, nullptr, "TransitionObstacleMode"},
      {"obstacle, clock 59.9", 5, 59.9f, 0, true, false, false, "uppercut", nullptr},
      {"obstacle, rage type", 5, 70, 1, true, false, false, "uppercut", nullptr},
      {"obstacle after low health", 5, 70, 0, false, false, false, "uppercut", nullptr},
      {"stone, default", 8, 0, 0, true, false, false, nullptr, "ClobberingTime"},
      {"stone, rock type", 8, 0, 2, true, false, false, nullptr, "ClobberingTime"},
      {"stone, rage type", 8, 0, 1, true, false, false, "slamAtk", nullptr},
      {"stone cooling down", 8, 0, 0, true, true, false, "slamAtk", nullptr},
      {"rage, default", 9, 0, 0, true, false, false, nullptr, "SwitchRageOn"},
      {"rage, rage type", 9, 0, 1, true, false, false, nullptr, "SwitchRageOn"},
      {"rage, rock type", 9, 0, 2, true, false, false, "grab", nullptr},
      {"rage cooling down", 9, 0, 0, true, false, true, "grab", nullptr},
      {"feint", 7, 0, 0, true, false, false, "fakeUppercut", "UppercutTrickery"},
      {"entry 33", 33, 0, 0, true, false, false, "BlankerRollBl", nullptr},
      {"entry 36", 36, 0, 0, true, false, false, "slamAtk", nullptr},
      {"code 40 plays entry 40", 40, 0, 0, true, false, false, "duffCity", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole set-up is repeated for each row, because a hand-over changes the machine's state
    // and the bag, and that would carry over into the next row.
    OpponentTest::SetUp();
    Load();
    FreshMainState();
    bag->calls.clear();
    main->availableIndexes = {c.code};
    main->waitForNextObstacleStateTimer = c.obstacleClock;
    main->currentBagType = c.bagType;
    main->ableToRocketMode = c.able;
    main->waitForStoned = c.stonedCoolDown;
    main->waitForRageState = c.rageCoolDown;
    // The pool holds a single code, so index 0 picks it.
    world.random().ScriptInts({0});
    main->BagSpecialAttack();
    if (c.raised != nullptr) {
      EXPECT_TRUE(Raised(c.raised));
    }
    if (c.handOver != nullptr) {
      EXPECT_EQ(Calls(bag->calls, c.handOver), 1);
    }
    // The change of state and the reset of the clock happen within the call itself, so they are
    // checked before time moves on.
    if (c.code == 5 && c.handOver != nullptr) {
      EXPECT_EQ(enemy->currentState, enemy->obstacleState.get());
      EXPECT_FLOAT_EQ(main->waitForNextObstacleStateTimer, 0);
      EXPECT_TRUE(main->waitForNextObstacleState);
      // The run, and with it the obstacle mode, starts once the bag's hand-over has played.
      EXPECT_FALSE(bag->obstacleMode);
      run.StepSeconds(2.5);
      EXPECT_TRUE(bag->obstacleMode);
    }
    world.random().ClearScript();
  }
}

// The scans of one row go to the same state, so the pool shows which names add again. def counts
// once however often it comes, while exam1 adds 32 and 33 on both scans. In the endless row the
// second scan adds 35 and 9 for rage, and the third adds 7 and 37 to 40 for def2, with nothing
// repeated.
TEST_F(MachineTest, MoveListsBuildTheSpecialPool) {
  using List = std::vector<std::string>;
  struct Case {
    const char* what;
    std::vector<List> scans;
    std::vector<int> pool;
  };
  const Case cases[] = {
      {"def twice in a list", {{"def", "def"}}, {32, 33, 34, 5}},
      {"def scanned twice", {{"def"}, {"def"}}, {32, 33, 34, 5}},
      {"exam1 scanned twice", {{"exam1"}, {"exam1"}}, {32, 33, 32, 33}},
      {"endless def, rage, def2", {{"def"}, {"def", "rage"}, {"def", "rage", "def2"}},
       {32, 33, 34, 5, 35, 9, 7, 37, 38, 39, 40}},
      {"exam6 then its phase", {{"exam6"}, {"exam6", "exam6Phase2"}}, {9, 35, 32, 33, 7}},
      {"exam10's phases", {{"exam10"}, {"exam10", "exam10Phase2"}, {"exam10", "exam10Phase2", "exam10Phase3"}},
       {35, 9, 36, 8, 7, 37, 38, 39, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshMainState();
    for (const List& list : c.scans) enemy->SetBagMoves(list, 0);
    EXPECT_EQ(main->availableIndexes, c.pool);
  }
  FreshMainState();
  enemy->SetBagMoves({"rage"}, 1);
  // A list with an unknown name still updates the enemy's current bag to 2, but the main state's
  // bag type stays at the 1 that came with rage.
  enemy->SetBagMoves({"nothing"}, 2);
  EXPECT_EQ(main->currentBagType, 1);
  EXPECT_EQ(enemy->currentBag, 2);
}

// One timeline of the main state's clocks, with the machine running it.
TEST_F(MachineTest, TheWindowsAndThePaceClockTimeTheAttacks) {
  main->doOnce2 = false;
  enemy->currentState = main;
  main->SequenceOfDefense();
  // A window ends in an attack only once the fighter's move is over.
  main->playerAttackingDoneBl = false;
  // Even after 2.5 s the bag goes on blocking, because the fighter's move is marked as unfinished.
  // One frame after that flag turns true, the attack comes and the window closes.
  run.StepSeconds(2.5);
  EXPECT_FALSE(main->justDidAtk);
  EXPECT_TRUE(main->blocking);
  main->playerAttackingDoneBl = true;
  run.StepFrames(1);
  EXPECT_TRUE(main->justDidAtk);
  EXPECT_FALSE(main->defenseWaitTimerStart);

  // At attack pace 3 the clock adds an attack every 4.2 s, at 2 every 20.2 s.
  for (const auto& [cpu, pace] : {std::pair{3, 4.2}, std::pair{2, 20.2}}) {
    SCOPED_TRACE(cpu);
    enemy->cpuDifficulty = cpu;
    main->atkTimer = 0;
    main->justDidAtk = true;
    main->defenseWaitTimerStart = false;
    // Main-state time is scaled time: the blows' hit-stops hold the clock too.
    const double start = world.time().time;
    double fired = -1;
    // The limit is about 30 s of frames, enough for the slower pace of 20.2 s. If no attack comes,
    // fired stays at -1 and the check below fails instead of the loop running on.
    for (int frame = 1; frame < 60 * 30 && fired < 0; ++frame) {
      main->defenseWaitTimerStart = false;  // keep the windows out of the count
      run.StepFrame();
      // The clock returns to 0 when it fires. It is read after a step, so the 0 set before the
      // loop is not taken for an attack.
      if (main->atkTimer == 0) fired = world.time().time - start;
    }
    EXPECT_NEAR(fired, pace, 0.05);
  }
}

// The hits fall at 0, 0.4 and 0.8 s, and the answer is due about 1.2 s after the first, which is
// 0.4 s after the last. Later hits therefore must not restart the clock.
TEST_F(MachineTest, ARunOfHitsIsAnsweredOnTheFirstHitsClock) {
  main->doOnce2 = false;
  enemy->currentState = main;
  main->defenseWaitTimerStart = false;
  enemy->Hurt();
  run.StepSeconds(0.4);
  enemy->Hurt();
  run.StepSeconds(0.4);
  enemy->Hurt();
  // Counts the two waits of 0.4 s already run, so the loop goes on measuring from the first hit.
  double elapsed = 0.8;
  while (!main->defenseWaitTimerStart && elapsed < 3) {
    run.StepFrame();
    elapsed += 1.0 / 60;
  }
  EXPECT_NEAR(elapsed, 1.2, 0.05);
}

}  // namespace
