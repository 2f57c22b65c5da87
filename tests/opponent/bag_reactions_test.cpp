// The bag's reactions to hits: what each plays, takes and counts, how reactions hand over, the
// knock-out, the wall, the stone armour and the fighter's specials.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "fight/rhythm_bar.h"
#include "fight/score.h"
#include "opponent_fixture.h"
#include "presentation/fx_manager.h"
#include "stage/drop_manager.h"

namespace {

// Fixture for the reaction tests. The three service pointers are looked up by Fight and belong to
// the loaded scene, so a test that unloads the scene must call Fight again before it uses them.
struct ReactionTest : OpponentTest {
  FXManager* fx = nullptr;
  Score* scoreService = nullptr;
  RhythmBar* rhythm = nullptr;

  // Loads the scene with a fixed list of random draws, finds the services and waits for the idle
  // pose. The endless fight's list has one more leading 0 than the list for the other modes;
  // scripted draws are used in order, so a missing or extra entry would shift those after it.
  void Fight(int mode = 0) {
    Load(
        {.mode = mode, .ints = mode == 0 ? std::vector<int>{0, 1, 1, 0, 30} : std::vector<int>{1, 1, 0, 30}});
    fx = world.Find(SceneName::kFXManager)->GetComponent<FXManager>();
    scoreService = world.Find(SceneName::kScore)->GetComponent<Score>();
    rhythm = world.Find(SceneName::kRhythmBarPrime)->GetComponent<RhythmBar>();
    ToIdle();
  }

  // Restores the normal pose speeds first, since a body frozen by Hold would never reach idle. It
  // then allows up to 400 frames, about 6.7 s, for the pose to come.
  void ToIdle() {
    body().SetFloat(BagBodyParam::kHurtSpeed, 1);
    body().SetFloat(BagBodyParam::kJuggleSpeed, 0.6f);
    for (int i = 0; i < 400 && !body().IsInState(BagBodyState::kIdle); ++i) run.StepFrame();
    // Two more frames let whatever waits for the idle pose notice it, and the assertion then
    // confirms that the body has stayed there.
    run.StepFrames(2);
    ASSERT_TRUE(body().IsInState(BagBodyState::kIdle));
  }

  // Freezes the body in whatever hurt pose comes next.
  void Hold() {
    // Hurt and juggle poses have separate speeds, so both go to 0. The bag then never returns to
    // idle by itself, which keeps a reaction open while the test lands another hit.
    body().SetFloat(BagBodyParam::kHurtSpeed, 0);
    body().SetFloat(BagBodyParam::kJuggleSpeed, 0);
  }

  // Empties the six call logs so that later counts cover only what follows. It reads the service
  // pointers and so needs Fight first. The engine log and the recorded audio are separate and stay
  // as they are.
  void Clear() {
    for (auto* c :
         {&fx->calls, &scoreService->calls, &rhythm->calls, &player->calls, &enemy->calls, &bag->calls}) {
      c->clear();
    }
  }

  // Matches whole entries, arguments included: "UpdateBar(5)" does not count "UpdateBar(15)", and
  // a call with another value counts as no call.
  static long Count(const std::vector<std::string>& calls, const std::string& entry) {
    return std::count(calls.begin(), calls.end(), entry);
  }
  long Scores() const { return Count(scoreService->calls, "AddScore"); }
};

// One hit and what it should cause. `state` prepares the bag, `hit` lands the blow, and the rest
// are the expected results. `factor` multiplies the fighter's damage, and `notice` tells whether
// the bag's state machine hears of the hit.
struct Row {
  const char* label;
  std::function<void(Bag&)> state;
  std::function<void(Bag&)> hit;
  const char* trigger;  // "" when the body is not told
  const char* sound;    // the clip heard, or ""
  const char* freeze;   // FreezeFrame call, or ""
  const char* meter;    // GainMeter call, or ""
  float factor;
  int rhythm;  // 0: none
  bool notice;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Row& r, std::ostream* os) { *os << r.label; }

// The same call can give different results depending on `state`. Under rhythm danger a high hit
// takes three times the damage, while a low hit changes its pose and sound but still takes the
// damage once. During an armoured attack the damage, freeze and meter stay, but the pose, the
// sound and the notice to the state machine drop out.
const Row kRows[] = {
    {"light_high", [](Bag&) {}, [](Bag& b) { b.HurtHigh(); }, "hitTrigHigh", "hit1",
     "FreezeFrame(0.04)", "GainMeter(1)", 1, 5, true},
    {"light_high_in_danger", [](Bag& b) { b.rhythmDanger = true; }, [](Bag& b) { b.HurtHigh(); },
     "hitHeavyHigh", "hit2", "FreezeFrame(0.04)", "GainMeter(1)", 3, 5, true},
    {"high_no_flinch", [](Bag& b) { b.armoredAtk = true; }, [](Bag& b) { b.HurtHigh(); }, "", "",
     "FreezeFrame(0.04)", "GainMeter(1)", 1, 5, false},
    {"light_low", [](Bag&) {}, [](Bag& b) { b.HurtLow(); }, "hitTrigLow", "hit1",
     "FreezeFrame(0.08)", "GainMeter(1)", 1, 5, true},
    {"heavy_low", [](Bag& b) { b.rhythmDanger = true; }, [](Bag& b) { b.HurtLow(); }, "hitLow2",
     "hit2", "FreezeFrame(0.08)", "GainMeter(1)", 1, 5, true},
    {"juggle", [](Bag&) {}, [](Bag& b) { b.HurtJuggleUp(); }, "hitJuggle", "hit3",
     "FreezeFrame(0.04)", "GainMeter(1)", 5, 10, true},
    {"high_reset", [](Bag& b) { b.HurtJuggleBool = true; }, [](Bag& b) { b.HurtHigh2(); }, "resetHitHigh",
     "hit3", "FreezeFrame(0.04)", "GainMeter(1)", 2, 10, true},
    {"slam", [](Bag& b) { b.doingDropKick = true; }, [](Bag& b) { b.HurtAirAtk(); }, "Slammed",
     "hit3", "FreezeFrame(0.04)", "GainMeter(1)", 6, 10, true},
    {"heavy_high", [](Bag&) {}, [](Bag& b) { b.HurtHigh2(); }, "hitHeavyHigh", "hit2",
     "FreezeFrame(0.04)", "GainMeter(1)", 3, 5, true},
    {"sweep", [](Bag&) {}, [](Bag& b) { b.HurtSwept(); }, "hitHeavyLow", "hit2", "FreezeFrame(0.09)",
     "GainMeter(1)", 5, 12, true},
    {"twist", [](Bag&) {}, [](Bag& b) { b.HurtTwistKD(); }, "TwistKD", "hit2", "FreezeFrame(0.09)",
     "GainMeter(1.2)", 6, 14, true},
    {"wall_bounce", [](Bag&) {}, [](Bag& b) { b.HurtHeavyKick(); }, "hitTrigMid", "hit2",
     "FreezeFrame(0.09)", "GainMeter(1.1)", 5, 12, true},
    {"hard_wall_bounce", [](Bag&) {}, [](Bag& b) { b.HurtHardWallBounce(); }, "Juggle2", "hit3",
     "FreezeFrame(0.09)", "GainMeter(1)", 6, 15, true},
    {"wall_break", [](Bag& b) { b.nextHitTransition = true; }, [](Bag& b) { b.HurtWallBounce(); },
     "wallBreak", "hit2", "FreezeFrame(0.09)", "GainMeter(1.2)", 9, 10, true},
    {"otg", [](Bag&) {}, [](Bag& b) { b.OTGHurt(); }, "OTG", "hit3", "FreezeFrame(0.09)",
     "GainMeter(1)", 8, 15, true},
};

struct ReactionRows : ReactionTest, ::testing::WithParamInterface<std::tuple<Row, float>> {};

TEST_P(ReactionRows, PlaysTakesAndCounts) {
  const auto& [row, damage] = GetParam();
  world.random().ScriptInts({0, 0});  // a sweep's item draw misses
  Fight();
  // This has to come after Fight, which loads the scene's bag. The row's state is set before the
  // logs are cleared, so nothing it causes is counted as part of the hit.
  bag->playerDamage = damage;
  row.state(*bag);
  Clear();
  engine::Log::Clear();
  world.audio().recording()->Clear();
  row.hit(*bag);
  // The bool is read straight after the hit with no frame stepped, before the body's controller
  // has had a chance to consume it.
  if (*row.trigger != '\0') {
    EXPECT_TRUE(body().GetBool(row.trigger));
  }
  if (*row.sound != '\0') {
    const std::vector<std::string> played = world.audio().recording()->PlayedClips();
    EXPECT_NE(std::find(played.begin(), played.end(), row.sound), played.end());
  }
  EXPECT_EQ(Count(fx->calls, row.freeze), 1);
  EXPECT_EQ(Count(player->calls, row.meter), 1);
  // A slam at damage 2 takes 6 * 2 = 12, leaving 88 health and a wall count of 12.
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 100 - row.factor * damage);
  // The wall break's stage advance starts the count afresh.
  const bool advances = std::string(row.label) == "wall_break";
  EXPECT_EQ(bag->healthTakenAway, advances ? 0 : static_cast<int>(row.factor * damage));
  EXPECT_EQ(Count(rhythm->calls, "UpdateBar(" + std::to_string(row.rhythm) + ")"), 1);
  // This is only a lower bound, since a reaction may score more than once.
  EXPECT_GE(Scores(), 1);
  // An armoured bag does not report the hit, so its row expects no "Hurt" entry at all.
  EXPECT_EQ(Count(enemy->calls, "Hurt"), row.notice ? 1 : 0);
  EXPECT_EQ(enemy->bagAttacksTaken, std::string(row.label) == "otg" ? 0 : 1);
}

// Fifteen rows at two damages make thirty tests. The second damage shows that health and the wall
// count scale with it while the meter and rhythm amounts stay fixed.
INSTANTIATE_TEST_SUITE_P(Table, ReactionRows,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Values(1.0f, 2.0f)),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs each to be unique, so the damage is written as a
                           // whole number, as in "sweep_x2".
                           return std::string(std::get<0>(info.param).label) + "_x" +
                                  std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

TEST_F(ReactionTest, TutorialHitsLeaveScoreRhythmAndWallCountAlone) {
  Fight(91);
  Clear();
  bag->HurtHigh();
  bag->HurtLow();
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 98);
  EXPECT_EQ(Scores(), 0);
  EXPECT_EQ(bag->healthTakenAway, 0);
  EXPECT_TRUE(rhythm->calls.empty());
  bag->OTGHurt();
  EXPECT_EQ(Count(rhythm->calls, "UpdateBar(15)"), 1) << "the OTG fills the meter in the tutorial too";
}

TEST_F(ReactionTest, EveryHurtStateReturnsToIdle) {
  Fight();
  for (auto hit : std::vector<std::function<void()>>{
           [&] { bag->HurtHigh(); }, [&] { bag->HurtLow(); }, [&] { bag->HurtHigh2(); },
           [&] { bag->HurtSwept(); }, [&] { bag->HurtTwistKD(); }, [&] { bag->HurtHeavyKick(); },
           [&] { bag->HurtJuggleUp(); }, [&] { bag->OTGHurt(); }, [&] { bag->GuardBreak(); },
           [&] { bag->OneInchPunchHurt(); }, [&] { bag->Grabbed620(); }}) {
    // The scripted 0 makes the sweep's item draw miss, so no item drop depends on the seed.
    world.random().ScriptInts({0});
    enemy->calls.clear();
    hit();
    run.StepSeconds(2.5);
    EXPECT_TRUE(body().IsInState(BagBodyState::kIdle));
    // Reaching the idle pose is not enough: a flag left up would change how the next hit is taken,
    // so all five must be down as well.
    EXPECT_FALSE(bag->hurtBl || bag->HurtHighBool || bag->HurtLowBool || bag->HurtJuggleBool || bag->Hurt620);
  }
}

TEST_F(ReactionTest, ComboUnderDangerCountsEachHitOnce) {
  Fight();
  // Danger is raised through the meter itself, so it survives the bar's next update. A flag set by
  // hand would be cleared by the first hit's own feed, as the next test shows.
  rhythm->rhythmMeter = 80;
  rhythm->UpdateBar(0);
  ASSERT_TRUE(bag->rhythmDanger);
  Clear();
  bag->HurtHigh();
  run.StepSeconds(0.2);
  bag->HurtHigh2();
  run.StepSeconds(3);
  EXPECT_EQ(Scores(), 2);
  // The first hit takes 3 as a high under danger. The second lands on a bag still reeling and
  // takes 2, with the rhythm feed of 10 from the high_reset row, so 100 - 3 - 2 = 95.
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 95);
  EXPECT_EQ(Count(player->calls, "GainMeter(1)"), 2);
  EXPECT_EQ(Count(rhythm->calls, "UpdateBar(10)"), 1);
}

TEST_F(ReactionTest, PresetDangerAloneIsClearedByTheJabsOwnFeed) {
  Fight();
  bag->rhythmDanger = true;
  bag->HurtHigh();
  EXPECT_FALSE(bag->rhythmDanger);
}

TEST_F(ReactionTest, WallBreakThenLauncherJugglesOnce) {
  Fight();
  Hold();
  bag->nextHitTransition = true;
  // The armed flag turns this kick into the wall break, which takes 9 instead of the kick's usual
  // 5. The frozen body then keeps the bag in that pose for the launcher.
  bag->HurtHeavyKick();
  run.StepSeconds(0.3);
  Clear();
  bag->HurtJuggleUp();
  run.StepSeconds(0.5);
  EXPECT_EQ(Count(player->calls, "GainMeter(1)"), 1);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 100 - 9 - 5);
  // The message is matched literally, so rewording it in the bag breaks this test.
  EXPECT_TRUE(engine::Log::Contains("twice cause of herE?"));
}

TEST_F(ReactionTest, GrabThatPlaysOutLeavesJabsLight) {
  Fight();
  bag->Grabbed620();
  EXPECT_TRUE(bag->Hurt620);
  run.StepSeconds(1.5);
  ASSERT_TRUE(body().IsInState(BagBodyState::kIdle));
  EXPECT_FALSE(bag->Hurt620);
  bag->HurtHigh();
  // A grab flag left up would make this jab play the reset pose, so the test checks both that the
  // light pose is asked for and that the reset is not.
  EXPECT_TRUE(body().GetBool(BagBodyParam::kHitTrigHigh));
  EXPECT_FALSE(body().GetBool(BagBodyParam::kResetHitHigh));
}

TEST_F(ReactionTest, GrabDamageLandsWithTheBodysGrabFrame) {
  Fight();
  Clear();
  bag->Grabbed620();
  // The grab splits its effects. The wall count and the rhythm feed come at once, while the health
  // waits for the body's grab frame and then falls by 11. Moving the damage forward to the call
  // would fail here.
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 100);
  EXPECT_EQ(bag->healthTakenAway, 9);
  EXPECT_EQ(Count(rhythm->calls, "UpdateBar(12)"), 1);
  run.StepSeconds(0.7);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 89);
  EXPECT_EQ(bag->healthTakenAway, 9) << "the grab's own hit does not count toward the wall";
  EXPECT_EQ(Scores(), 2);
}

TEST_F(ReactionTest, GroundHitAndGutPunchReleaseTheFlagAtIdle) {
  Fight();
  for (auto hit :
       std::vector<std::function<void()>>{[&] { bag->OTGHurt(); }, [&] { bag->OneInchPunchHurt(); }}) {
    enemy->calls.clear();
    hit();
    EXPECT_TRUE(bag->hurtBl);
    run.StepFrames(3);
    EXPECT_TRUE(bag->hurtBl) << "still in the hurt pose";
    run.StepSeconds(1.5);
    EXPECT_FALSE(bag->hurtBl);
    // Both reactions lower the flag at idle by themselves but never tell the state machine that
    // the hurt is done, unlike the low hits in the next test.
    EXPECT_EQ(Count(enemy->calls, "HurtDone"), 0);
  }
}

TEST_F(ReactionTest, EveryWaitingReactionReportsTheReturnToIdle) {
  Fight();
  Hold();
  bag->HurtLow();
  run.StepSeconds(0.2);
  bag->HurtLow();
  run.StepSeconds(0.2);
  bag->HurtSpeed(1);
  run.StepSeconds(1);
  // The second hit does not cancel the first one's wait. Both are still waiting when the pose is
  // released, so one return to idle gives two reports.
  EXPECT_EQ(Count(enemy->calls, "HurtDone"), 2);
}

TEST_F(ReactionTest, HighHitEndsAtTheKnockOutAndLowHitWaitsOn) {
  Fight();
  // With 1 health left, one light hit of damage 1 brings it to exactly 0, which counts as a
  // knock-out.
  bag->health.CurrentVal(1);
  bag->HurtHigh();
  EXPECT_TRUE(bag->bagKO);
  run.StepSeconds(1);
  EXPECT_EQ(Count(enemy->calls, "HurtDone"), 0);
  bag->HurtLow();
  EXPECT_EQ(Count(bag->calls, "KOLogic"), 1) << "a knocked-out bag is not knocked out again";
  run.StepSeconds(1);
  // Only the high hit gives up its wait at a knock-out. The low hit waits for idle even on a bag
  // that is already down, so it is the one that reports.
  EXPECT_EQ(Count(enemy->calls, "HurtDone"), 1);
}

TEST_F(ReactionTest, ThresholdArmsOnlyWhenPassed) {
  Fight();
  bag->wallBreakHealthAmnt = 67;
  // The first hit brings the count to 67, equal to the threshold, and arms nothing; the second
  // makes it 68 and does. The comparison is strict.
  bag->healthTakenAway = 66;
  bag->HurtHigh();
  EXPECT_FALSE(bag->nextHitTransition);
  bag->HurtHigh();
  EXPECT_TRUE(bag->nextHitTransition);
}

TEST_F(ReactionTest, TwistCrossingTheThresholdBreaksOnThatHit) {
  Fight();
  bag->wallBreakHealthAmnt = 67;
  // The twist adds 6, so 65 becomes 71 and passes 67 within the same hit. The stage advances at
  // once, the count returns to 0, and no armed flag is left for the next hit.
  bag->healthTakenAway = 65;
  Clear();
  bag->HurtTwistKD();
  EXPECT_EQ(Count(bag->calls, "StageLogic"), 1);
  EXPECT_EQ(bag->healthTakenAway, 0);
  EXPECT_EQ(bag->currentStage, 2);
  EXPECT_FALSE(bag->nextHitTransition);
  EXPECT_EQ(Count(fx->calls, "SpawnPlanksStageTransition"), 1);
  EXPECT_EQ(Count(bag->calls, "moveTestMO(20)"), 1);
}

TEST_F(ReactionTest, HeavyKickPastTheThresholdBreaksOnTheNextHit) {
  Fight();
  bag->wallBreakHealthAmnt = 67;
  // The kick adds 5 for a count of 70, but unlike the twist it only arms the break. The second
  // kick, once the first has played out, breaks the wall.
  bag->healthTakenAway = 65;
  bag->HurtHeavyKick();
  EXPECT_TRUE(body().GetBool(BagBodyParam::kHitTrigMid));
  EXPECT_TRUE(bag->nextHitTransition);
  run.StepSeconds(2);
  bag->HurtHeavyKick();
  EXPECT_TRUE(body().GetBool(BagBodyParam::kWallBreak));
}

TEST_F(ReactionTest, LauncherLeavesTheWallAlone) {
  Fight();
  bag->wallBreakHealthAmnt = 67;
  bag->healthTakenAway = 66;
  bag->HurtJuggleUp();
  // The launcher's 5 is added and takes the count past 67, yet the launcher does not arm the
  // break; that is left to a later hit.
  EXPECT_EQ(bag->healthTakenAway, 71);
  EXPECT_FALSE(bag->nextHitTransition);
}

TEST_F(ReactionTest, GuardBreakStunsForItsWindow) {
  Fight();
  Clear();
  bag->GuardBreak();
  EXPECT_TRUE(bag->guardBroken);
  EXPECT_TRUE(body().GetBool(BagBodyParam::kGuardBroke));
  EXPECT_EQ(Count(rhythm->calls, "UpdateBar(12)"), 1);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 100);
  run.StepSeconds(1.2);
  EXPECT_FALSE(bag->guardBroken);
  bag->rageMode = true;
  rhythm->calls.clear();
  bag->GuardBreak();
  EXPECT_TRUE(rhythm->calls.empty()) << "a raging bag's meter does not fill";
}

TEST_F(ReactionTest, TutorialBreakOutDropsTheRefill) {
  Fight(91);
  auto* drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
  // With this flag up a single twist advances the stage, though no damage count has been prepared.
  // The advance does not add to the challenge's wall count in the tutorial.
  bag->breakOutTutorial = true;
  drops->calls.clear();
  bag->HurtTwistKD();
  EXPECT_EQ(bag->wallBreaksForChallenge, 0);
  EXPECT_EQ(Count(bag->calls, "StageLogic"), 1);
  run.StepSeconds(1.3);
  // The stage advance moves the drop point on at once; no item comes before the refill.
  EXPECT_EQ(drops->calls, std::vector<std::string>{"ChangeOffsetForItems"});
  // The wall break's slow motion stretches the refill's wait.
  run.StepSeconds(1.0);
  EXPECT_EQ(Count(drops->calls, "SpawnSpecificItem(1)"), 1);
}

TEST_F(ReactionTest, HealthResetIsHeldByTheHitStop) {
  Fight();
  bag->health.CurrentVal(50);
  bag->SetHealth();
  // The reset waits in scaled time, which the freeze stops for 0.5 s. After 0.9 s only about 0.4 s
  // of that wait has passed, so the health is still 50; 0.6 s later it has been refilled.
  fx->FreezeFrame(0.5f);
  run.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 50);
  run.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 100);
}

TEST_F(ReactionTest, TutorialWallWaitsForTheDirector) {
  Fight(91);
  // A count of 1000 is far past the threshold, so only the missing break-out flag can be what
  // keeps the wall from arming.
  bag->healthTakenAway = 1000;
  bag->HurtHigh();
  EXPECT_FALSE(bag->nextHitTransition);
  bag->breakOutTutorial = true;
  bag->HurtHigh();
  EXPECT_TRUE(bag->nextHitTransition);
}

TEST_F(ReactionTest, KnockOutWallBreakStillAdvancesTheStage) {
  Fight();
  // The wall break takes 9, more than the 5 left, so the same hit knocks the bag out and breaks
  // the wall. The stage work must still finish, or the old count and armed flag would carry over
  // to the next stage.
  bag->health.CurrentVal(5);
  bag->nextHitTransition = true;
  bag->healthTakenAway = 50;
  bag->HurtWallBounce();
  EXPECT_TRUE(bag->bagKO);
  EXPECT_EQ(Count(bag->calls, "StageLogic"), 1);
  EXPECT_EQ(bag->currentStage, 2);
  EXPECT_EQ(bag->healthTakenAway, 0);
  EXPECT_FALSE(bag->nextHitTransition);
  EXPECT_EQ(bag->WallHP, bag->defaultWallHP - 1);
}

TEST_F(ReactionTest, StoneArmourTakesTenHitsThenBreaks) {
  for (float damage : {1.0f, 2.0f}) {
    SCOPED_TRACE(damage);
    Fight();
    bag->rockUp = true;
    bag->playerDamage = damage;
    Clear();
    // The armour wears down by damage and not by number of hits: ten hits at damage 1, five at
    // damage 2. Highs and lows alternate to show that both wear it, and each still fills the
    // fighter's meter while the health stays at 100.
    const int hits = static_cast<int>(10 / damage);
    for (int i = 0; i < hits; ++i) (i % 2 == 0) ? bag->HurtHigh() : bag->HurtLow();
    EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 100);
    EXPECT_EQ(Count(player->calls, "GainMeter(1)"), hits);
    EXPECT_EQ(Count(bag->calls, "StoneBreak"), 1);
    EXPECT_FALSE(bag->rockUp);
    EXPECT_TRUE(bag->guardBroken);
    EXPECT_TRUE(bag->spriteOverlaysRock->activeSelf());
    EXPECT_EQ(Count(enemy->calls, "ChangeBagTypeAndState(5)"), 1);
    world.UnloadAllScenes();
  }
}

TEST_F(ReactionTest, DemonsLastHitTakesAFlatForty) {
  Fight(91);
  bag->rockUp = true;
  bag->playerDamage = 2;
  for (int i = 1; i <= 7; ++i) bag->HurtDemon(i);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 100);
  bag->HurtDemon(8);
  // The last hit takes 40 whatever the fighter's damage, and neither the stone armour nor the
  // tutorial holds it back: it also adds 40 to the wall count that ordinary tutorial hits leave
  // alone.
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 60);
  EXPECT_EQ(bag->healthTakenAway, 40);
  EXPECT_EQ(bag->demonLandedForChallenge, 1);
  EXPECT_TRUE(bag->hurtDemon);
  run.StepSeconds(2.1);
  EXPECT_FALSE(bag->hurtDemon);
}

TEST_F(ReactionTest, WaterSlowsOnlyAHurtBag) {
  Fight();
  // An idle bag ignores the call, so its speed stays at 1. The second call finds it held in a hurt
  // pose and slows it.
  bag->ActivateShui();
  EXPECT_FLOAT_EQ(body().GetFloat(BagBodyParam::kHurtSpeed), 1);
  Hold();
  bag->HurtLow();
  bag->ActivateShui();
  EXPECT_FLOAT_EQ(body().GetFloat(BagBodyParam::kHurtSpeed), 0.1f);
  run.StepSeconds(0.35);  // the hit's own hit-stop holds scaled time back a little
  EXPECT_FLOAT_EQ(body().GetFloat(BagBodyParam::kJuggleSpeed), 0.4f);
  run.StepSeconds(0.45);
  // The speeds end at the normal 1 and 0.6 and not at the 0 that Hold had set, so the end of the
  // slowdown also releases a frozen pose.
  EXPECT_FLOAT_EQ(body().GetFloat(BagBodyParam::kHurtSpeed), 1);
  EXPECT_FLOAT_EQ(body().GetFloat(BagBodyParam::kJuggleSpeed), 0.6f);
}

}  // namespace
