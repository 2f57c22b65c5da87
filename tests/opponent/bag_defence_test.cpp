// The bag's answers to the fighter's move reports, and its attack sequences on the real body.
#include <set>
#include <string>
#include <vector>

#include "common/bag_names.h"
#include "engine/time/time.h"
#include "machine_fixture.h"
#include "opponent/attack_table.h"
#include "engine/physics/box_collider_2d.h"
#include "opponent/bag_attacking_check.h"
#include "presentation/object_pooler.h"

namespace {

TEST_F(MachineTest, EachMoveReportGetsItsGuardDodgeCounterOrNothing) {
  struct Case {
    int code;
    bool timeToBlock, dodgeOnTwo, dodgeHeavies;
    int r;
    const char* answer;  // raised body bool or trigger, "counter:<name>", or null for nothing
    double hold;         // s until BlockingDone
  };
  const Case cases[] = {
      {1, true, false, false, 0, "blockingHigh", 0.46},
      {1, false, false, false, 0, nullptr, 0},
      {10, false, false, false, 0, "blockingHigh", 0.82},
      {2, true, false, false, 0, "blockingLow", 0.5},
      {2, false, false, false, 0, nullptr, 0},
      {12, false, false, false, 0, "blockingLow", 0.5},
      {3, true, true, false, 4, "backsway", 0.5},
      {3, true, false, false, 2, "secondHighBl", 0.34},
      {3, true, false, false, 3, "counter:DropKick", 0},
      {3, false, true, false, 0, nullptr, 0},
      {4, false, false, false, 2, "secondLowBl", 0.34},
      {4, false, false, false, 4, "counter:SupPunch", 0},
      {5, true, false, false, 3, "blockingHigh", 0.4},
      {5, true, false, false, 4, "counter:DropKick", 0},
      {6, true, false, false, 3, "blockingLow", 0.5},
      {6, true, false, false, 4, "counter:SupPunch", 0},
      {7, false, false, true, 0, "backsway", 0.6},
      {8, false, false, false, 0, nullptr, 0},
      {9, false, false, false, 0, "blockingHigh", 0.44},
      {11, false, false, false, 0, "blockingAll", 3.8},
      {13, true, false, false, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SCOPED_TRACE(c.r);
    run.StepSeconds(4);  // every earlier guard has ended
    bag->timeToBlock = c.timeToBlock;
    bag->dodgeOnTwo = c.dodgeOnTwo;
    bag->dodgeHeavies = c.dodgeHeavies;
    main->playerAttackingDoneBl = true;
    enemy->calls.clear();
    world.random().ScriptInts({c.r});
    bag->PlayerDoingAtkType(c.code);
    world.random().ClearScript();
    const std::string answer = c.answer != nullptr ? c.answer : "";
    if (answer.rfind("counter:", 0) == 0) {
      EXPECT_TRUE(bag->IsInvoking(answer.substr(8)));
      bag->CancelInvoke();
      continue;
    }
    if (answer.empty()) {
      EXPECT_LT(SecondsUntil("BlockingDone", 1), 0);
      continue;
    }
    EXPECT_TRUE(Raised(answer));
    EXPECT_NEAR(SecondsUntil("BlockingDone", 5), c.hold, 0.02);
  }
}

TEST_F(MachineTest, ReportsAreDroppedWhileTheBagReelsButNotForTheThreeMildFlags) {
  bool Bag::*const stopping[] = {&Bag::obstacleMode, &Bag::rockUp, &Bag::brokenRhythm, &Bag::rhythmBroken,
                                 &Bag::HurtBrokenJuggle, &Bag::HurtGutPunchBool, &Bag::HurtHardWallBounceBool,
                                 &Bag::HurtSlammedBool, &Bag::HurtTwistBool, &Bag::HurtWallBreakBool,
                                 &Bag::HurtLowBool, &Bag::HurtLowBoolLong, &Bag::HurtHighBool,
                                 &Bag::HurtHighLongBool, &Bag::HurtSweptBool, &Bag::HurtJuggleBool};
  bool Bag::*const mild[] = {&Bag::ResetHitHighBool, &Bag::HurtWallBounceBool, &Bag::Hurt620};
  for (bool Bag::*flag : stopping) {
    run.StepSeconds(1);
    bag->*flag = true;
    main->playerAttackingDoneBl = true;
    bag->PlayerDoingAtkType(10);
    EXPECT_FALSE(Raised("blockingHigh"));
    EXPECT_TRUE(main->playerAttackingDoneBl);
    bag->*flag = false;
  }
  for (bool Bag::*flag : mild) {
    run.StepSeconds(1);
    bag->*flag = true;
    bag->PlayerDoingAtkType(10);
    EXPECT_TRUE(Raised("blockingHigh"));
    EXPECT_FALSE(main->playerAttackingDoneBl);
    bag->*flag = false;
  }
}

TEST_F(MachineTest, GuardsFillTheRhythmMeterOutsideTheRageOnly) {
  auto* rhythm = world.Find(SceneName::kRhythmBarPrime)->GetComponent<RhythmBar>();
  for (const auto& [code, amount] : {std::pair{10, 2}, std::pair{4, 3}}) {
    for (bool rage : {false, true}) {
      SCOPED_TRACE(code);
      run.StepSeconds(1);
      bag->rageMode = rage;
      rhythm->calls.clear();
      world.random().ScriptInts({0});
      bag->PlayerDoingAtkType(code);
      EXPECT_EQ(Calls(rhythm->calls, "UpdateBar(" + std::to_string(amount) + ")"), rage ? 0 : 1);
    }
  }
}

TEST_F(MachineTest, TheFightersReportsReachTheMachine) {
  for (int code = 1; code <= 12; ++code) {
    enemy->calls.clear();
    bag->PlayerAtkTypeDone(code);
    EXPECT_EQ(Calls(enemy->calls, "PlayerAttackingDone"), code <= 8 ? 1 : 0) << code;
  }
  bag->rockUp = true;
  enemy->calls.clear();
  bag->PlayerAtkTypeDone(1);
  EXPECT_EQ(Calls(enemy->calls, "PlayerAttackingDone"), 0);
  bag->rockUp = false;
  for (bool rage : {false, true}) {
    bag->rageMode = rage;
    enemy->calls.clear();
    bag->PlayerHurt(1);
    bag->PlayerHurt(2);
    EXPECT_EQ(Calls(enemy->calls, "PlayerGotHurt"), rage ? 0 : 1);
    EXPECT_EQ(Calls(enemy->calls, "PlayerHurtDuringRage"), rage ? 1 : 0);
  }
}

TEST_F(MachineTest, PunishWindowsClashesAndArmourRunTheirOwnClocks) {
  bag->Punishable(true);
  run.StepSeconds(1);
  bag->Punishable(true);
  run.StepSeconds(1.25);
  EXPECT_FALSE(bag->PunishFramesBool);  // the first window to end closes it

  for (const auto& [i, name] : {std::pair{1, "clashLow"}, std::pair{2, "clashDuff"}, std::pair{3, "clashOverhead"}}) {
    bag->ClashAttack(i);
    EXPECT_TRUE(Raised(name));
    run.StepSeconds(0.6);
    EXPECT_FALSE(Raised(name));
  }
  bag->LeftParryd();
  EXPECT_TRUE(Raised("leftParryd"));
  run.StepSeconds(0.55);
  EXPECT_FALSE(Raised("leftParryd"));

  auto* relay = bag->bagBodyGO->GetComponent<TransitionSignal>();
  relay->ArmoredAtk(1);
  run.StepSeconds(1);
  relay->ArmoredAtk(1);
  run.StepSeconds(0.45);
  EXPECT_FALSE(bag->armoredAtk);  // the first timer ends the armour
  relay->ArmoredAtk(1);
  relay->ArmoredAtk(0);
  EXPECT_FALSE(bag->armoredAtk);
}

TEST_F(MachineTest, BlowsEndOnTheBodysEventAndACancelLeavesItsFlagsForTheNextAttack) {
  // A single ends on its clip's end-of-blow event.
  bag->SequencedAtk(AttackSequence(1, "lowAtk"));
  EXPECT_TRUE(Raised("lowAtk"));
  EXPECT_GT(SecondsUntil("AtkDone", 3), 0.5);
  EXPECT_FALSE(Raised("lowAtk"));

  // A double cut in its second blow: bools down, the cancel reported, interrupted for 1 s.
  run.StepSeconds(0.5);
  bag->SequencedAtk(AttackSequence(2, "overhead", "duffCity"));
  for (int f = 0; f < 200 && !Raised("duffCity"); ++f) run.StepFrame();
  ASSERT_TRUE(Raised("duffCity"));
  bag->HurtHighBool = true;
  run.StepFrame();
  EXPECT_FALSE(Raised("duffCity"));
  EXPECT_EQ(Calls(enemy->calls, "InterruptedAttack"), 1);
  EXPECT_TRUE(bag->interrupted);
  run.StepSeconds(1.05);
  EXPECT_FALSE(bag->interrupted);
  bag->HurtHighBool = false;

  // The stale flags: the next single ends inside its call, the next double starts on its second.
  enemy->calls.clear();
  bag->SequencedAtk(AttackSequence(1, "overhead"));
  EXPECT_EQ(Calls(enemy->calls, "AtkDone"), 1);
  EXPECT_FALSE(Raised("overhead"));
  bag->SequencedAtk(AttackSequence(2, "lowAtk", "smugPunch"));
  EXPECT_TRUE(Raised("smugPunch"));
  EXPECT_FALSE(Raised("lowAtk"));
}

// Two singles share the one end-of-blow event: one thrown over another still waiting takes its
// place, so a single end comes, every bool drops and the body gets back to idle.
TEST_F(MachineTest, ASingleThrownOverAWaitingOneTakesItsPlace) {
  bag->SequencedAtk(AttackSequence(1, "overhead"));
  run.StepFrames(5);
  ASSERT_TRUE(Raised("overhead"));
  bag->SequencedAtk(AttackSequence(1, "duffCity"));
  EXPECT_FALSE(Raised("overhead"));
  EXPECT_TRUE(Raised("duffCity"));
  EXPECT_GT(SecondsUntil("AtkDone", 3), 0);
  EXPECT_FALSE(Raised("duffCity"));
  EXPECT_FALSE(bag->doingSingleAttack);
  run.StepSeconds(3);
  EXPECT_EQ(Calls(enemy->calls, "AtkDone"), 1);
  EXPECT_TRUE(bag->bodyAnimator->IsInState("bagBodyIdle"));
}

// Two doubles share the one finish flag and the first to see it clears it: a double thrown over a
// running one (here in its second blow, so the new one goes straight to its own second) takes its
// place, so the one end of a blow ends it and the body gets back to idle instead of holding the
// finished blow with its bool up.
TEST_F(MachineTest, ADoubleThrownOverARunningOneTakesItsPlace) {
  bag->SequencedAtk(AttackSequence(2, "lowAtk", "overhead"));
  for (int f = 0; f < 200 && !Raised("overhead"); ++f) run.StepFrame();
  ASSERT_TRUE(Raised("overhead"));
  bag->SequencedAtk(AttackSequence(2, "overhead", "duffCity"));
  EXPECT_FALSE(Raised("overhead"));
  EXPECT_TRUE(Raised("duffCity"));
  EXPECT_GT(SecondsUntil("AtkDone", 3), 0);
  run.StepSeconds(3);
  EXPECT_EQ(Calls(enemy->calls, "AtkDone"), 1);
  EXPECT_FALSE(Raised("duffCity"));
  EXPECT_FALSE(bag->doingDoubleAttack);
  EXPECT_TRUE(bag->bodyAnimator->IsInState("bagBodyIdle"));
}

// The next attack may raise the very blow the last one just lowered, before the body has seen it
// lowered: the body, still holding the finished clip, must play that blow again.
TEST_F(MachineTest, ABlowRaisedAgainAsItEndsPlaysAgain) {
  bag->SequencedAtk(AttackSequence(1, "quessira"));
  for (int f = 0; f < 200 && !bag->transitOutAttack; ++f) run.StepFrame();
  ASSERT_TRUE(bag->transitOutAttack);
  ASSERT_TRUE(bag->bodyAnimator->IsInState("B_quessira"));
  enemy->calls.clear();
  // Lowered and raised again between two body updates, the end of the first already taken.
  bag->transitOutAttack = false;
  bag->SequencedAtk(AttackSequence(1, "quessira"));
  ASSERT_TRUE(Raised("quessira"));
  EXPECT_GT(SecondsUntil("AtkDone", 3), 0) << "the second blow must end";
  run.StepSeconds(1);
  EXPECT_FALSE(Raised("quessira"));
  EXPECT_TRUE(bag->bodyAnimator->IsInState("bagBodyIdle"));
}

TEST_F(MachineTest, ATripleHandsOverToADoubleAndDropsItsArmour) {
  bag->armoredAtk = true;
  bag->SequencedAtk(AttackSequence(3, "duffCity", "overhead", "smugPunchLow"));
  for (int f = 0; f < 200 && !Raised("overhead"); ++f) run.StepFrame();
  EXPECT_TRUE(Raised("overhead"));
  EXPECT_FALSE(bag->armoredAtk);
  EXPECT_GT(SecondsUntil("AtkDone", 5), 0);
  EXPECT_FALSE(Raised("smugPunchLow"));
  // Counts the table never holds throw nothing.
  for (int count : {0, 5}) {
    bag->SequencedAtk(AttackSequence(count, "lowAtk"));
    EXPECT_FALSE(Raised("lowAtk"));
  }
}

TEST(MemoryCombinations, RowsOutsideTheTableThrowTheDefault) {
  struct Case {
    int n;
    const char *first, *second, *third;
  };
  for (const Case& c : {Case{1, "duffCity", "overhead", "smugPunchLow"}, Case{17, "overhead", "duffCity", "smugPunch"},
                        Case{24, "overhead", "lowAtk", "quessiraH"}, Case{0, "duffCity", "overhead", "smugPunchLow"},
                        Case{25, "duffCity", "overhead", "smugPunchLow"}, Case{-3, "duffCity", "overhead", "smugPunchLow"}}) {
    const AttackSequence row = AttackTable::MemoryCombination(c.n);
    EXPECT_EQ(row.amountOfAttacks, 3) << c.n;
    EXPECT_EQ(row.attack1, c.first) << c.n;
    EXPECT_EQ(row.attack2, c.second) << c.n;
    EXPECT_EQ(row.attack3, c.third) << c.n;
  }
}

// The feint's three triggers never repeat a direction back to back, over many draws.
TEST_F(MachineTest, TheFeintNeverRepeatsADirectionBackToBack) {
  for (int seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    world.random().InitState(static_cast<std::uint64_t>(seed));
    std::vector<std::string> entered;
    bag->UppercutTrickery();
    for (int f = 0; f < 60 * 6 && bag->bodyAnimator->GetBool("uppercut"); ++f) {
      run.StepFrame();
      const std::string& state = bag->bodyAnimator->currentStateName();
      if (state.rfind("B_up", 0) == 0 && state != "B_upHold" && (entered.empty() || entered.back() != state))
        entered.push_back(state);
    }
    ASSERT_EQ(entered.size(), 3u);
    for (std::size_t k = 1; k < entered.size(); ++k)
      EXPECT_NE(entered[k].substr(entered[k].size() - 3), entered[k - 1].substr(entered[k - 1].size() - 3));
    run.StepSeconds(1.5);
  }
}

// A hit during a fake used to leave the body in the feint's hold for the rest of the fight.
TEST_F(MachineTest, AHitDuringAFakeCancelsTheFeint) {
  bag->UppercutTrickery();
  for (int f = 0; f < 200 && bag->bodyAnimator->currentStateName().rfind("B_upFake", 0) != 0; ++f) run.StepFrame();
  ASSERT_EQ(bag->bodyAnimator->currentStateName().rfind("B_upFake", 0), 0u);
  bag->HurtHighBool = true;
  bag->bodyAnimator->SetTrigger(BagBodyParam::kHitTrigHigh);
  run.StepFrame();
  EXPECT_FALSE(Raised("uppercut"));
  EXPECT_FALSE(Raised("fakeUppercut"));
  EXPECT_EQ(Calls(enemy->calls, "InterruptedAttack"), 1);
  bag->HurtHighBool = false;
  run.StepSeconds(3);
  EXPECT_TRUE(bag->bodyAnimator->IsInState("bagBodyIdle"));
  EXPECT_FALSE(bag->nextUpperBool);
}

TEST_F(MachineTest, OnlyAnUppercutDrawsANewCharge) {
  bag->SequencedAtk(AttackSequence(1, "lowAtk"));
  EXPECT_FLOAT_EQ(bag->bodyAnimator->GetFloat("uppercutChargeTime"), 1);
  run.StepSeconds(1.5);
  for (float scripted : {0.6f, 2.2f, 1.3f}) {
    world.random().ScriptFloats({scripted});
    bag->ChangeUppercutCharge();
    EXPECT_FLOAT_EQ(bag->bodyAnimator->GetFloat("uppercutChargeTime"), scripted);
  }
  bag->SequencedAtk(AttackSequence(1, "uppercut"));
  const float charge = bag->bodyAnimator->GetFloat("uppercutChargeTime");
  EXPECT_GE(charge, 0.6f);
  EXPECT_LE(charge, 2.2f);
}

}  // namespace

namespace {

// A memory attack shows its hint, waits out the body's lead-in and throws its row armoured.
TEST_F(MachineTest, AMemoryAttackShowsItsHintAndThrowsItsRow) {
  engine::Object* hint = world.Find("hint123");
  ASSERT_NE(hint, nullptr);
  bag->MemoryAtk(17);  // "overhead", "duffCity", "smugPunch"
  bool hinted = false;
  for (int f = 0; f < 60 * 3 && !Raised("overhead"); ++f) {
    run.StepFrame();
    hinted = hinted || hint->activeSelf();
  }
  EXPECT_TRUE(hinted);
  EXPECT_TRUE(Raised("overhead"));
  EXPECT_TRUE(bag->armoredAtk);
  EXPECT_TRUE(bag->goForMemoryAttack);
  for (int f = 0; f < 60 * 3 && !Raised("duffCity"); ++f) run.StepFrame();
  EXPECT_FALSE(bag->armoredAtk);  // the triple's hand-over drops the armour
  EXPECT_GT(SecondsUntil("AtkDone", 5), 0);
}

}  // namespace

namespace {

TEST_F(MachineTest, ACounterMarksItselfFromItsPoseUntilTheBagIsIdleAgain) {
  bag->SupPunch();
  EXPECT_FALSE(bag->doingSupPunch);  // not before the body is in its pose
  for (int f = 0; f < 30 && !bag->bodyAnimator->IsInState("B_supPunch"); ++f) run.StepFrame();
  run.StepFrame();
  EXPECT_TRUE(bag->doingSupPunch);
  // The clip's own event clears the mark before the pose ends (its blow's hit-stop may hold it).
  bool clearedInPose = false;
  for (int f = 0; f < 180 && bag->bodyAnimator->IsInState("B_supPunch"); ++f) {
    run.StepFrame();
    clearedInPose = clearedInPose || (!bag->doingSupPunch && bag->bodyAnimator->IsInState("B_supPunch"));
  }
  EXPECT_TRUE(clearedInPose);
  run.StepSeconds(0.5);
  bag->DropKick();
  for (int f = 0; f < 60 && !bag->doingDropKick; ++f) run.StepFrame();
  EXPECT_TRUE(bag->doingDropKick);
  for (int f = 0; f < 120 && !bag->bodyAnimator->IsInState("bagBodyIdle"); ++f) run.StepFrame();
  run.StepFrame();
  EXPECT_FALSE(bag->doingDropKick);
}

TEST_F(MachineTest, TheRelayPassesOnlyTheFirstFourEndsAndArmsThePooledStrike) {
  auto* relay = bag->bagBodyGO->GetComponent<TransitionSignal>();
  for (int i : {4, 5, 7, 8, -1}) {
    relay->SendAttackDone(i);
    EXPECT_FALSE(bag->transitOutAttack) << i;
  }
  relay->SendAttackDone(3);
  EXPECT_TRUE(bag->transitOutAttack);
  bag->transitOutAttack = false;

  relay->Attack(0);
  engine::Object* armed = nullptr;
  for (auto& ref : ObjectPooler::Current()->pooledHitPrefabs) {
    if (ref && ref->activeSelf()) armed = ref.get();
  }
  ASSERT_NE(armed, nullptr);
  const engine::Vec3 at = bag->transform().position() + engine::Vec3{-3.07f, 2.77f, 0};
  EXPECT_NEAR(armed->transform().position().x, at.x, 1e-4);
  EXPECT_NEAR(armed->transform().position().y, at.y, 1e-4);
  EXPECT_TRUE(armed->GetComponent<engine::BoxCollider2D>()->enabled());
}

// The arrival box touching the punish box clears the rage mark, though the rage runs on.
TEST_F(MachineTest, TheArrivalOnThePunishBoxClearsTheRageMark) {
  auto* rhythm = world.Find(SceneName::kRhythmBarPrime)->GetComponent<RhythmBar>();
  auto* check = world.Find(BagStrikeSceneName::kBagStrikeArrival)->GetComponent<BagAttackingCheck>();
  bag->rageMode = true;
  rhythm->calls.clear();
  engine::Object& punish = scene->CreateObject("punish");
  punish.tag = std::string(BagBoxTag::kPunishedHurtBox);
  check->OnTriggerEnter2D(punish.AddComponent<engine::BoxCollider2D>());
  EXPECT_FALSE(bag->rageMode);
  EXPECT_EQ(Calls(rhythm->calls, "SetState(2)"), 1);
}

}  // namespace
