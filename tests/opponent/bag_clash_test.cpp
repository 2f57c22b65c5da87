// Clashes on the real fight scene: a clash cuts the bag's blow and its clash pose counts as that
// blow's end, so every attack goes on and ends; a light kick into the bag's low blow clashes for
// real, with the spark and the stopped frame; and an attack cut the moment it starts keeps the
// bag's cycle going.
#include "common/bag_names.h"
#include "duel_fixture.h"
#include "engine/input/scripted_touches.h"
#include "presentation/fx_manager.h"

namespace {
struct BagClashTest : DuelTest {
  std::string BodyState() { return bag->bodyAnimator->currentStateName(); }
  // The duel with a quiet machine: the tutorial state throws nothing of its own, so only the
  // attacks a case throws run.
  void QuietDuel() {
    Load();
    ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, 10));
    enemy->currentState = enemy->tutorialState.get();
    ASSERT_TRUE(RunUntil([&] { return BodyState() == BagBodyState::kIdle && !bag->doingAttack; }, Now() + 10));
  }
  long Reports() { return Count(enemy->calls, "AtkDone") + Count(enemy->calls, "InterruptedAttack"); }
};

// A clash in any blow of a combo: the clash pose, then the combo's next blow, and one report at
// the combo's end, with every bool down and the body idle; the next attack then runs whole.
TEST_F(BagClashTest, AComboCutByAClashGoesOnAndEndsOnce) {
  const struct Case {
    const char* name;
    AttackSequence attack;
    const char* cutIn;  // the body state whose blow clashes
    int clash;          // 1 low, 2 high, 3 overhead
    const char* next;   // the blow that follows the clash pose; nullptr: none
  } cases[] = {
      {"double, first blow", AttackSequence(2, "duffCity", "lowAtk"), "B_duffCity", 2, "B_lowAtk"},
      {"double, second blow", AttackSequence(2, "duffCity", "lowAtk"), "B_lowAtk", 1, nullptr},
      {"triple, first blow", AttackSequence(3, "overhead", "duffCity", "lowAtk"), "B_overhead", 3, "B_duffCity"},
      {"triple, its second blow", AttackSequence(3, "overhead", "duffCity", "lowAtk"), "B_duffCity", 2, "B_lowAtk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuietDuel();
    const long reports = Reports();
    const long done = Count(enemy->calls, "AtkDone");
    bag->SequencedAtk(c.attack);
    ASSERT_TRUE(RunUntil([&] { return BodyState() == c.cutIn; }, Now() + 3));
    run.StepSeconds(0.25);  // into the blow's clash window
    const double clashed = Now();
    bag->ClashAttack(c.clash);
    ASSERT_TRUE(RunUntil([&] { return BodyState().rfind("B_clash", 0) == 0; }, clashed + 0.2)) << "the clash pose";
    if (c.next != nullptr) {
      ASSERT_TRUE(RunUntil([&] { return BodyState() == c.next; }, clashed + 1)) << "the combo's next blow";
    }
    // At most the clash pose and two more blows.
    ASSERT_TRUE(RunUntil([&] { return Reports() > reports; }, clashed + 2.5)) << "the combo never ended";
    EXPECT_EQ(Count(enemy->calls, "AtkDone"), done + 1) << "reported done, not cancelled";
    EXPECT_FALSE(bag->doingAttack || bag->doingDoubleAttack || bag->doingTripleAttack);
    for (const char* blow : {"overhead", "duffCity", "lowAtk"}) EXPECT_FALSE(bag->bodyAnimator->GetBool(blow)) << blow;
    ASSERT_TRUE(RunUntil([&] { return BodyState() == BagBodyState::kIdle; }, Now() + 1)) << "back to idle";
    run.StepSeconds(1);
    EXPECT_EQ(Reports(), reports + 1) << "one report";

    const long before = Count(enemy->calls, "AtkDone");
    const double thrown = Now();
    bag->SequencedAtk(AttackSequence(1, "lowAtk"));
    ASSERT_TRUE(RunUntil([&] { return Count(enemy->calls, "AtkDone") > before; }, thrown + 2));
    EXPECT_GT(Now() - thrown, 0.5) << "the next blow plays its whole clip";
    world.UnloadAllScenes();
  }
}

// A light kick tapped into the bag's low blow meets its clash box: the low clash, the spark and
// the frame stopped for a moment, and the cut blow's attack still reports.
TEST_F(BagClashTest, ALightKickIntoTheLowBlowClashes) {
  QuietDuel();
  auto* fx = world.Find("FXManager")->GetComponent<FXManager>();
  ASSERT_NE(fx, nullptr);
  const long reports = Reports();
  bag->SequencedAtk(AttackSequence(1, "lowAtk"));
  ASSERT_TRUE(RunUntil([&] { return BodyState() == "B_lowAtk"; }, Now() + 2));
  // The kick's box comes on 0.1 s into its clip: tapped 0.15 s into the bag's blow, it meets the
  // clash window before the bag's own strike comes out.
  run.StepSeconds(0.15);
  engine::TapAt(run, engine::Vec2{837, 528});  // the low zone: a light kick
  const double kicked = Now();
  ASSERT_TRUE(RunUntil([&] { return Count(bag->calls, "ClashAttack") > 0; }, kicked + 0.5)) << "no clash";
  EXPECT_EQ(Count(bag->calls, "ClashAttack(1)"), 1);
  EXPECT_TRUE(engine::Log::Contains("clash low "));
  EXPECT_EQ(Count(fx->calls, "ClashSpark"), 1);
  bool stopped = false;
  for (int frame = 0; frame < 40 && !stopped; ++frame) {
    run.StepFrame();
    stopped = world.time().timeScale() == 0;
  }
  EXPECT_TRUE(stopped) << "the clash stops the frame";
  ASSERT_TRUE(RunUntil([&] { return BodyState() == BagBodyState::kIdle; }, Now() + 3));
  EXPECT_EQ(Reports(), reports + 1) << "the cut blow's attack reports once";
}

// A defence window that closes on a stunned bag: the attack it starts is cut in its first step
// and opens the next window at once; that window stays open, so the bag attacks again soon after
// the stun instead of on its slow pace clock.
TEST_F(BagClashTest, AnAttackCutAsItStartsKeepsTheCycleGoing) {
  Load();
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, 10));
  ASSERT_TRUE(RunUntil([&] { return BodyState() == BagBodyState::kIdle && !bag->doingAttack; }, Now() + 10));
  AttackState2& main = *enemy->attackState2;
  ASSERT_LT(enemy->cpuDifficulty, 3) << "the slow pace clock";
  bag->RhythmBroken();
  main.justDidAtk = false;  // no pace clock: only the windows drive the bag
  main.SequenceOfDefense();
  const long cut = Count(enemy->calls, "InterruptedAttack");
  ASSERT_TRUE(RunUntil([&] { return Count(enemy->calls, "InterruptedAttack") > cut; }, Now() + 3));
  EXPECT_TRUE(main.defenseWaitTimerStart) << "the next window is open";
  ASSERT_TRUE(RunUntil([&] { return !bag->brokenRhythm; }, Now() + 8));
  const double awake = Now();
  ASSERT_TRUE(RunUntil([&] { return bag->doingAttack; }, awake + 5)) << "the bag attacks again";
  EXPECT_LE(Now() - awake, 3) << "within a window and the attack's lead-in, not on the 20 s clock";
}

}  // namespace
