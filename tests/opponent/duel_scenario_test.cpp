// Scenario "duel_no_input": a seeded endless fight nobody touches.
#include "duel_fixture.h"
#include "common/tags.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/random.h"
#include "stage/rocket_phase_manager.h"

namespace {

TEST_F(DuelTest, TheIntroHandsOverAndTheBagsBlowsReachTheFighter) {
  Load();
  ASSERT_TRUE(RunUntil([&] { return Count(hub->calls, "ReadyFight") > 0; }, 10));
  EXPECT_NEAR(Now(), 3.1, 0.05);
  EXPECT_FALSE(bag->touchColliders->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, 10));
  EXPECT_NEAR(Now(), 4.8, 0.05);
  EXPECT_TRUE(bag->touchColliders->activeSelf());
  EXPECT_TRUE(player->controlsBool);

  ASSERT_TRUE(RunUntil([&] { return bag->doingAttack; }, 10));
  EXPECT_NEAR(Now(), 4.8 + 1.8, 0.05);
  ASSERT_TRUE(RunUntil([&] { return Blows() > 0; }, 12));
}

TEST_F(DuelTest, TwoMinutesWithoutInputStayCleanAndIdleOften) {
  Load();
  double lastIdle = 0;
  double longestAway = 0;
  std::size_t mostStrikes = 0;
  while (Now() < 120) {
    run.StepFrame();
    if (bag->bodyAnimator->IsInState("bagBodyIdle")) lastIdle = Now();
    longestAway = std::max(longestAway, Now() - lastIdle);
    mostStrikes = std::max(mostStrikes, world.FindAllWithTag("bagStrike").size());
  }
  EXPECT_EQ(Warnings(), 0u);
  EXPECT_LT(longestAway, 10);
  EXPECT_LE(mostStrikes, 4u);
  EXPECT_GT(Blows(), 5);
}

}  // namespace

namespace {

// The banner and the duel's start, without a skip and with one before and after the intro time.
TEST_F(DuelTest, TheSkipMovesTheBannerAndTheDuel) {
  struct Case {
    double skipAt;  // negative: no skip
    double banner, duel;
  };
  for (const Case c : {Case{-1, 3.1, 4.8}, Case{1, 1.1, 2.8}, Case{4, 3.1, 4.4}}) {
    SCOPED_TRACE(c.skipAt);
    engine::World w{Options()};
    engine::HeadlessRunner r{w};
    w.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    RegisterGameScenes(w.sceneManager());
    w.sceneManager().LoadNow(SceneIndex::kFight);
    auto* fighter = w.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
    auto* machine = w.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
    auto* ui = w.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
    double banner = -1, duel = -1;
    while (w.time().time < 6 && duel < 0) {
      if (c.skipAt >= 0 && w.time().time >= c.skipAt) fighter->skipIntro = true;
      r.StepFrame();
      if (banner < 0 && Count(ui->calls, "ReadyFight") > 0) banner = w.time().time;
      if (machine->currentState == machine->attackState2.get()) duel = w.time().time;
    }
    EXPECT_NEAR(banner, c.banner, 0.05);
    EXPECT_NEAR(duel, c.duel, 0.05);
    EXPECT_EQ(Count(ui->calls, "ReadyFight"), 1);
  }
}

TEST_F(DuelTest, AKnockOutEndsTheFightTwoSecondsLaterOnce) {
  Load();
  run.StepSeconds(60);
  player->KnockOutBool = true;
  const double knockedOut = Now();
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->endState.get(); }, 70));
  EXPECT_NEAR(Now() - knockedOut, 2, 0.05);
  run.StepFrames(2);
  EXPECT_FALSE(bag->touchColliders->activeSelf());
  EXPECT_TRUE(bag->gameOverBool);
  EXPECT_TRUE(player->gameOverBool);
  const double ended = Now();
  ASSERT_TRUE(RunUntil([&] { return player->doneCelebrating; }, 80));
  EXPECT_NEAR(Now() - ended, 4, 0.1);
  run.StepSeconds(5);
  EXPECT_EQ(Count(bag->calls, "Celebrate"), 1);
}

}  // namespace

// Scenario "duel_scripted": punch and kick taps through the zones every 0.8 s.
namespace {

TEST_F(DuelTest, TapsMeetTheGuardsAndAHighScoreSpeedsTheBagUp) {
  Load();
  // The guards and the pace are the bag's own: a fighter knocked down by its blows would change
  // both with its falls and get-ups, so its hurt boxes take none (the bag still throws and ends
  // each blow).
  for (std::string_view tag : {PlayerBoxTag::kPlayerHurtBoxL, PlayerBoxTag::kPlayerHurtBoxR}) {
    for (engine::Object* box : world.FindAllWithTag(tag)) {
      if (auto* collider = box->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    }
  }
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, 10));
  bool punch = true;
  double nextTap = Now();
  bool sawGuard = false;
  while (Now() < 20) {
    if (Now() >= nextTap) {
      engine::TapAt(run, punch ? engine::Vec2{837, 1152} : engine::Vec2{837, 528});
      punch = !punch;
      nextTap += 0.8;
    }
    run.StepFrame();
    const std::string& state = bag->bodyAnimator->currentStateName();
    sawGuard = sawGuard || state.rfind("B_guard", 0) == 0;
  }
  EXPECT_TRUE(sawGuard);
  EXPECT_GT(Count(bag->calls, "SuccesfullBlock"), 0);
  EXPECT_GT(Count(enemy->calls, "BlockingDone"), 0);

  auto* score = world.Find("Score")->GetComponent<Score>();
  // The fast pace comes with the 36 band and the 48 band keeps it, so the score climbs through
  // both: a jump from the taps' own score straight to 48 would keep the slow pace.
  score->SetScore(36);
  EXPECT_EQ(enemy->cpuDifficulty, 3);
  score->SetScore(48);
  EXPECT_EQ(bag->bagDifficulty, 4);
  EXPECT_FLOAT_EQ(bag->bodyAnimator->GetFloat("bagStartupSpeed"), 1.1f);
  // At that pace an attack comes at least every 4.2 s of scaled time.
  double lastAttack = Now();
  double longestGap = 0;
  int attacks = enemy->attackState2->regularAttacksDone;
  long thrown = Count(enemy->calls, "AtkDone");
  const double until = Now() + 30;
  while (Now() < until) {
    run.StepFrame();
    const long nowThrown = Count(enemy->calls, "AtkDone") + Count(enemy->calls, "InterruptedAttack");
    if (nowThrown != thrown || enemy->attackState2->regularAttacksDone != attacks) {
      longestGap = std::max(longestGap, Now() - lastAttack);
      lastAttack = Now();
      thrown = nowThrown;
      attacks = enemy->attackState2->regularAttacksDone;
    }
  }
  EXPECT_LE(longestGap, 4.2 + 0.1);
}

}  // namespace

// Scenario "specials".
namespace {

TEST_F(DuelTest, ARageSpecialFlurriesAndReturnsToTheDuel) {
  Load();
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, 10));
  bag->SwitchRageOn();
  ASSERT_EQ(enemy->currentState, enemy->rageState.get());
  const double start = Now();
  run.StepFrames(2);
  EXPECT_TRUE(bag->doingAttack);
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, start + 25));
  EXPECT_NEAR(Now() - start, 19.3, 0.6);  // the rage clock is scaled time
  EXPECT_TRUE(enemy->attackState2->waitForRageState);
}

TEST_F(DuelTest, TheFirstObstacleSpecialHandsOverAndComesBack) {
  Load();
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, 10));
  RocketPhaseManager* director = enemy->ObstaclesOrNull();
  ASSERT_NE(director, nullptr);
  enemy->attackState2->availableIndexes = {5};
  enemy->attackState2->currentBagType = 0;  // a default bag
  // The pick of the one special, a run of 14 alternating ground barrels (0) and parachutes (3),
  // neither drawing again, then the falling tree (3) to finish.
  world.random().ScriptInts({0, 14});
  for (int k = 0; k < 14; ++k) world.random().ScriptInts({k % 2 == 0 ? 0 : 3});
  world.random().ScriptInts({3});
  enemy->attackState2->BagSpecialAttack();
  ASSERT_EQ(enemy->currentState, enemy->obstacleState.get());
  const double start = Now();
  ASSERT_TRUE(RunUntil([&] { return Count(director->calls, "SpawnXAmount") > 0; }, start + 5));
  EXPECT_EQ(director->calls.front(), "SpawnXAmount(14)");
  // The bag rages out first: its rage pose from the next frame, 0.5 s, the zoom-out, 1.4 s.
  EXPECT_NEAR(Now() - start, 1.9, 0.05);
  const double spawned = Now();
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, start + 30));
  // 14 objects 1.1 s apart after the 1 s lead-in, then a finishing pattern: the barrels that reach
  // the fighter roll loot from the same draws, so which pattern finishes is not pinned here.
  EXPECT_GE(Now() - spawned, 19.8 - 0.05);
  EXPECT_LE(Now() - spawned, 26.0 + 0.05);
  EXPECT_EQ(Count(enemy->calls, "DoneSpawningBarrels"), 1);
}

TEST_F(DuelTest, TenHitsBreakAStoneSpecial) {
  Load();
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, 10));
  bag->ClobberingTime();
  // The stone-up plays first, from the idle pose.
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->rockState.get(); }, Now() + 2));
  for (int hit = 0; hit < 10 && enemy->currentState == enemy->rockState.get(); ++hit) {
    bag->HurtHigh();
    run.StepSeconds(0.5);
  }
  EXPECT_EQ(enemy->currentState, enemy->attackState2.get());
  EXPECT_TRUE(enemy->attackState2->waitForStoned);
}

TEST_F(DuelTest, ExamTwoRunsAMinuteWithAnEmptyPool) {
  Load(2);
  run.StepSeconds(60);
  EXPECT_EQ(Warnings(), 0u);
  EXPECT_TRUE(enemy->attackState2->availableIndexes.empty());
}

}  // namespace

namespace {

// The tutorial keeps the machine in its tutorial state: the bag never attacks on its own.
TEST_F(DuelTest, TheTutorialsBagNeverAttacksOnItsOwn) {
  Load(91);
  bool attacked = false;
  while (Now() < 15) {
    run.StepFrame();
    attacked = attacked || bag->doingAttack;
  }
  EXPECT_FALSE(attacked);
  EXPECT_EQ(enemy->currentState, enemy->tutorialState.get());
}

}  // namespace
