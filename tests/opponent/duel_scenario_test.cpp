// Scenario "duel_no_input": a seeded endless fight nobody touches.
#include "duel_fixture.h"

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
