// The specials on the real fight scene, first and last steps per move, the hand-overs between them,
// the throws and spawners, and the demon's code and hits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "fight/ui_manager.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/freeze_frame_manager.h"
#include "presentation/fx_manager.h"
#include "tests/fighter/specials_fixture.h"

namespace {

// Passing a size noted earlier as from limits the count to calls logged since then, which
// separates one action's calls from those of the set-up.
int Count(const std::vector<std::string>& calls, std::string_view op, std::size_t from = 0) {
  return DamageFixture::Count(calls, op, from);
}

// --- first and last steps ---

struct MoveRow {
  const char* name;
  std::function<void(Player&)> start;
  // This runs before any frame is stepped, so it sees only what the move does up to its first
  // wait.
  std::function<void(const Player&)> afterStart;
  double seconds;  // long enough for the move's clip to end at "Pidle"
  std::function<void(const Player&)> afterEnd;
};

// Each row gets a fresh scene, so a flag one move leaves behind cannot help or spoil the next. The
// rows also pin flags that stay down on purpose after the end, so a blanket reset of the fighter
// would fail here.
TEST(SpecialsTest, EachMoveTakesAndGivesBackItsFlags) {
  const MoveRow rows[] = {
      {"instant uppercut", [](Player& p) { p.StartRoutine(p.DoInstantDP()); },
       [](const Player& p) { EXPECT_TRUE(p.doingDP); }, 1.5, [](const Player& p) { EXPECT_FALSE(p.doingDP); }},
      {"charge uppercut",
       [](Player& p) {
         // The direction is set first so that the check afterwards can show the move used it up.
         p.downForward = true;
         p.DoInstantDP2();
       },
       [](const Player& p) {
         EXPECT_TRUE(p.doingDP);
         EXPECT_FALSE(p.downForward);
       },
       1.1, [](const Player& p) { EXPECT_FALSE(p.doingDP); }},
      {"windmill",
       [](Player& p) {
         p.ableComboSpecial = true;
         p.backForward = true;
         p.StartRoutine(p.Windmill());
       },
       [](const Player& p) {
         EXPECT_TRUE(p.doingSpecial);
         EXPECT_FALSE(p.ableToLP);
         EXPECT_FALSE(p.ableToJump);
         EXPECT_FALSE(p.backForward);
         EXPECT_TRUE(p.ableComboSpecial) << "the windmill keeps the permission";
       },
       1.2,
       [](const Player& p) {
         EXPECT_FALSE(p.doingSpecial);
         EXPECT_TRUE(p.ableToLP);
         EXPECT_TRUE(p.ableToJump);
       }},
      {"windmill from down-back",
       [](Player& p) {
         p.ableComboSpecial = true;
         // A punch is marked as under way so the row can show that this variant cancels the
         // normal, and that the cancel permission goes with it.
         p.doingLP = true;
         p.StartRoutine(p.WindmillSu());
       },
       [](const Player& p) {
         EXPECT_TRUE(p.doingSpecial);
         EXPECT_FALSE(p.ableComboSpecial);
         EXPECT_FALSE(p.doingLP);
         EXPECT_FALSE(p.ableToCancel);
       },
       1.2,
       [](const Player& p) {
         EXPECT_FALSE(p.doingSpecial);
         EXPECT_TRUE(p.ableToLK);
         EXPECT_TRUE(p.ableToDuck);
       }},
      {"twist dodge",
       [](Player& p) {
         p.ableComboSpecial = true;
         p.StartRoutine(p.TwistDodgeCor());
       },
       [](const Player& p) {
         EXPECT_TRUE(p.doingTwist);
         EXPECT_TRUE(p.twisting);
         EXPECT_TRUE(p.doingSpecial);
         EXPECT_FALSE(p.ableComboSpecial);
       },
       1.0,
       [](const Player& p) {
         EXPECT_FALSE(p.doingTwist);
         EXPECT_FALSE(p.twisting);
         EXPECT_FALSE(p.doingSpecial);
         EXPECT_TRUE(p.ableToLP);
         EXPECT_FALSE(p.twistKickWindow);
       }},
      {"rising punch", [](Player& p) { p.StartRoutine(p.RisingPCor()); },
       [](const Player& p) {
         EXPECT_TRUE(p.doingRisingP);
         EXPECT_TRUE(p.doingSpecial);
         EXPECT_FALSE(p.ableToRisingP);
         EXPECT_FALSE(p.ableToParry);
       },
       1.0,
       [](const Player& p) {
         EXPECT_FALSE(p.doingRisingP);
         EXPECT_FALSE(p.doingSpecial);
         EXPECT_TRUE(p.ableToParry);
         EXPECT_TRUE(p.ableToLP);
         // The rising punch gives back the light punch and the parry but not the heavy punch, so
         // its restore is partial.
         EXPECT_FALSE(p.ableToHP);
       }},
      {"stun attack", [](Player& p) { p.StunAtk(); }, [](const Player& p) { EXPECT_TRUE(p.doingStunAtk); }, 1.0,
       [](const Player& p) {
         EXPECT_FALSE(p.doingStunAtk);
         EXPECT_TRUE(p.ableToJump);
       }},
      {"rhythm-break throw", [](Player& p) { p.StartRoutine(p.ThrowFBCor(1)); },
       [](const Player& p) {
         // The routine's argument is stored on the fighter for the later spawn, so 1 passed in
         // must read back as 1.
         EXPECT_EQ(p.objToSpawnForRB, 1);
         EXPECT_FALSE(p.ableToLP);
         EXPECT_FALSE(p.ableToJump);
       },
       0.5,
       [](const Player& p) {
         EXPECT_TRUE(p.ableToLP);
         EXPECT_TRUE(p.ableToJump);
       }},
  };
  for (const MoveRow& row : rows) {
    SCOPED_TRACE(row.name);
    DamageFixture f(AllSkills());
    row.start(*f.p);
    row.afterStart(*f.p);
    f.run.StepSeconds(row.seconds);
    // If the clip outlasts the row's seconds, this fails first and shows that the time is too
    // short, not that the flags are wrong.
    EXPECT_TRUE(f.body->IsInState("Pidle"));
    row.afterEnd(*f.p);
  }
}

// --- hand-overs ---

TEST(SpecialsTest, APunchInTheDodgesWindowTwistKicksAndTheKickRestores) {
  DamageFixture f(AllSkills());
  f.p->ableComboSpecial = true;
  f.p->SwipeRight();
  ASSERT_TRUE(f.p->doingTwist);
  // At 0.2 seconds the follow-up window is open, and the next test finds it closed at 0.4.
  // Retiming the dodge's clip can break both.
  f.run.StepSeconds(0.2);
  ASSERT_TRUE(f.p->twistKickWindow) << "the dodge's clip opened the window";
  f.p->pressPunch();
  EXPECT_EQ(Count(f.p->calls, "TwistDodgeKickFollowup"), 1);
  EXPECT_TRUE(f.p->doingTwistKick);
  EXPECT_TRUE(f.p->twistFollowUp);
  EXPECT_FALSE(f.p->twistKickWindow);
  // The dodge's routine notices the follow-up only when it next runs, so a couple of frames pass
  // before its flag falls. It must leave doingSpecial up, or the fighter would count as free in
  // the middle of the kick.
  f.run.StepFrames(2);
  EXPECT_FALSE(f.p->doingTwist) << "the dodge handed over";
  EXPECT_TRUE(f.p->doingSpecial) << "and left the clean-up to the kick";
  f.run.StepSeconds(0.7);
  EXPECT_FALSE(f.p->doingTwistKick);
  EXPECT_FALSE(f.p->doingSpecial);
  EXPECT_FALSE(f.p->twisting);
  EXPECT_TRUE(f.p->ableToLP);
  // The kick restores the light punch and the jump but leaves the medium punch off.
  EXPECT_FALSE(f.p->ableToMP);
  EXPECT_TRUE(f.p->ableToJump);
  EXPECT_TRUE(f.body->IsInState("Pidle"));
}

// The punch itself is still pressed here, so the test separates a closed window from an ignored
// input: only the follow-up's count must stay at 0.
TEST(SpecialsTest, APunchAfterTheWindowStartsNoKick) {
  DamageFixture f(AllSkills());
  f.p->ableComboSpecial = true;
  f.p->SwipeRight();
  f.run.StepSeconds(0.4);
  ASSERT_FALSE(f.p->twistKickWindow);
  f.p->pressPunch();
  EXPECT_EQ(Count(f.p->calls, "TwistDodgeKickFollowup"), 0);
}

// The same input is played with and without the stored skills. Without them only the absence of
// the sweep is checked.
TEST(SpecialsTest, ADownSwipeInTheDodgeSweepsOnlyWithTheSkill) {
  for (bool skill : {true, false}) {
    DamageFixture f(skill ? AllSkills() : DamageOptions{});
    f.p->ableComboSpecial = true;
    // Ducking is switched off first, so the sweep has to start from the swipe even when a duck is
    // not allowed.
    f.p->ableToDuck = false;
    f.p->StartRoutine(f.p->TwistDodgeCor());
    f.run.StepSeconds(0.15);
    f.p->SwipeDown();
    EXPECT_EQ(Count(f.p->calls, "SweepFromTwist"), skill ? 1 : 0);
    if (!skill) continue;
    EXPECT_TRUE(f.p->doingTwistSweep);
    EXPECT_FALSE(f.p->ableToLP);
    // The sweep's own flag is short-lived: it is down after four frames, while the basic actions
    // come back only later, within the next 0.8 seconds.
    f.run.StepFrames(4);
    EXPECT_FALSE(f.p->doingTwistSweep);
    EXPECT_FALSE(f.p->doingTwist) << "the dodge handed over";
    f.run.StepSeconds(0.8);
    EXPECT_TRUE(f.p->ableToLP);
    EXPECT_TRUE(f.p->ableToJump);
  }
}

TEST(SpecialsTest, ASuperCutsTheRisingPunchAndLeavesTheSpecialToTheIdleEvent) {
  DamageFixture f(AllSkills());
  f.p->StartRoutine(f.p->RisingPCor());
  // The punch must still be running when the super cuts in; its row above allows 1.0 seconds for
  // the whole move.
  f.run.StepSeconds(0.15);
  f.p->exMeter = 300;
  f.p->Super();
  f.run.StepFrames(2);
  EXPECT_FALSE(f.p->doingRisingP);
  EXPECT_TRUE(f.p->doingSpecial);
  EXPECT_FALSE(f.p->ableToParry) << "nothing restored";
  f.run.StepSeconds(3.0);  // the super's blows stop the clock for their hit-stops
  EXPECT_FALSE(f.p->doingSpecial) << "the idle event cleared it";
}

// Unlike the super, a jump makes the cut punch drop doingSpecial itself. In both cases the parry
// stays off, because the cut path skips the restore at the end of the move.
TEST(SpecialsTest, AJumpCutsTheRisingPunch) {
  DamageFixture f(AllSkills());
  f.p->StartRoutine(f.p->RisingPCor());
  f.run.StepSeconds(0.15);
  f.p->jumping = true;
  f.run.StepFrames(2);
  EXPECT_FALSE(f.p->doingRisingP);
  EXPECT_FALSE(f.p->doingSpecial);
  EXPECT_FALSE(f.p->ableToParry);
}

// Each press starts its own follow-up, and they share one animator bool. It falls between 1.35 and
// 1.45, about 1.4 seconds after the press at 0.0. If the last press at 0.4 ruled, it would hold
// until about 1.8.
TEST(SpecialsTest, ThreeFollowUpsOverlapAndTheFirstLowersTheBool) {
  DamageFixture f(AllSkills());
  f.p->StartRoutine(f.p->DoInstantDP());
  const double start = f.now();
  for (double at : {0.0, 0.2, 0.4}) {
    // The times count from the same start and not from the previous press, so the presses land at
    // 0.0, 0.2 and 0.4.
    f.RunTo(start, at);
    f.p->pressPunch();
  }
  EXPECT_EQ(Count(f.p->calls, "DPFollowUp"), 3);
  f.RunTo(start, 1.35);
  EXPECT_TRUE(f.body->GetBool("LP_T"));
  f.RunTo(start, 1.45);
  EXPECT_FALSE(f.body->GetBool("LP_T"));
}

// --- air grab ---

TEST(SpecialsTest, TheAirGrabNeedsItsSkillAndTheCombo) {
  struct Row {
    bool skill, combo, starts;
  };
  // The first two rows each take away one condition and the third has both, so a start in either
  // of the first two shows which check was lost.
  for (const Row& row : {Row{false, true, false}, Row{true, false, false}, Row{true, true, true}}) {
    DamageFixture f(row.skill ? AllSkills() : DamageOptions{});
    // The jump and its window are set by hand, so the outcome depends on the skill and the combo
    // permission alone.
    f.p->jumping = true;
    f.p->grab620Window = true;
    f.p->ableComboSpecial = row.combo;
    f.p->SwipeRight();
    EXPECT_EQ(Count(f.p->calls, "Grab620Cor"), row.starts ? 1 : 0) << row.skill << row.combo;
    EXPECT_EQ(f.p->doing620, row.starts);
  }
}

// The grab has two stages: it waits through the rise, then at the first marker returns the fighter
// to the take-off point and opens the grab pose. The bag's answer to the grab box leads on to the
// throw.
TEST(SpecialsTest, AtTheApexTheGrabIsBackAtTheTakeOffPointAndCatchesTheBag) {
  DamageFixture f(AllSkills());
  const engine::Vec3 takeOff = f.p->transform().position();
  // The grab returns to this stored position. No real jump has run to record it, so the test sets
  // it.
  f.p->positionBeforeMove = takeOff;
  f.p->jumping = true;
  f.p->grab620Window = true;
  f.p->ableComboSpecial = true;
  f.p->SwipeRight();
  ASSERT_TRUE(f.p->doing620);
  EXPECT_FALSE(f.p->ableToJump);
  EXPECT_FALSE(f.p->ableComboSpecial);
  // The rise as the jump makes it: up, then the first marker.
  f.p->transform().SetPosition(takeOff + engine::Vec3{0.3f, 1.5f, 0});
  f.run.StepFrames(3);
  // The apex is signalled by these two flags together: no longer jumping, and past the first
  // marker. One frame later the grab must have reacted.
  f.p->jumping = false;
  f.p->passedFirstMarker = true;
  // Noted before the catch, so the count of Grabbed620 below covers this grab only.
  const std::size_t bagFrom = f.bag->calls.size();
  f.run.StepFrame();
  EXPECT_FLOAT_EQ(f.p->transform().position().x, takeOff.x);
  EXPECT_FLOAT_EQ(f.p->transform().position().y, takeOff.y);
  EXPECT_TRUE(f.body->GetBool("grab620Bl"));
  EXPECT_FALSE(f.p->grab620Window);
  f.run.StepSeconds(0.4);  // the catch's hit-stop stops the pose's scaled wait
  EXPECT_FALSE(f.body->GetBool("grab620Bl"));
  EXPECT_TRUE(f.p->ableToJump);
  EXPECT_EQ(Count(f.bag->calls, "Grabbed620", bagFrom), 1) << "the grab box caught the bag";
  EXPECT_EQ(Count(f.p->calls, "SuccesfullGrab620"), 1);
  // The successful grab is recorded first and the throw state is reached on the following frame.
  f.run.StepFrame();
  EXPECT_TRUE(f.body->IsInState("P_grabThrow"));
  f.run.StepSeconds(1.1);
  EXPECT_TRUE(f.body->IsInState("Pidle"));
  EXPECT_FALSE(f.p->doing620);
}

// The hurt arrives while the fighter is still rising, so the grab pose must not open. The fighter
// is put back on the ground all the same, since a grab that simply stopped would leave it hanging
// at the raised height.
TEST(SpecialsTest, AHurtBeforeTheApexAbortsTheGrabOnTheGround) {
  DamageFixture f(AllSkills());
  const engine::Vec3 takeOff = f.p->transform().position();
  f.p->positionBeforeMove = takeOff;
  f.p->jumping = true;
  f.p->grab620Window = true;
  f.p->ableComboSpecial = true;
  f.p->SwipeRight();
  f.p->transform().SetPosition(takeOff + engine::Vec3{0.3f, 1.5f, 0});
  f.p->hurtBool = true;
  f.run.StepFrame();
  EXPECT_FLOAT_EQ(f.p->transform().position().y, takeOff.y);
  EXPECT_FALSE(f.body->GetBool("grab620Bl"));
  EXPECT_TRUE(f.p->doing620) << "the hurt's own handling owns the flags";
}

// --- meter fireball, throws and spawners ---

TEST(SpecialsTest, TheMeterFireballSpendsABarAndSpawnsAtTheHands) {
  // The pair sits on the two sides of the price: 99 must not start the move, and 100 starts it and
  // leaves 100 - 100 = 0.
  for (int meter : {99, 100}) {
    DamageFixture f(AllSkills());
    f.p->exMeter = meter;
    f.p->downForward = true;
    f.p->pressKick();
    if (meter < 100) {
      EXPECT_EQ(Count(f.p->calls, "BullehPa"), 0);
      continue;
    }
    EXPECT_EQ(Count(f.p->calls, "BullehPa"), 1);
    EXPECT_EQ(f.p->exMeter, 0);
    EXPECT_FALSE(f.p->downForward);
    engine::Object* ball = nullptr;
    // The ball comes from the clip and not from the key press, so the loop waits up to 60 frames.
    // It stops on the first frame the ball exists, because the position is compared with the spawn
    // point and the ball moves on afterwards.
    for (int i = 0; i < 60 && ball == nullptr; ++i) {
      f.run.StepFrame();
      ball = f.world.Find("Fireball(Clone)");
    }
    ASSERT_NE(ball, nullptr);
    const engine::Vec3 at = f.p->currentPosition + engine::Vec3{-0.4f, 2, 0};
    EXPECT_FLOAT_EQ(ball->transform().position().x, at.x);
    EXPECT_FLOAT_EQ(ball->transform().position().y, at.y);
    f.run.StepSeconds(1.6);
    EXPECT_EQ(f.world.Find("Fireball(Clone)"), nullptr) << "it goes at the end of its fade";
  }
}

TEST(SpecialsTest, TheAssistsThrowPlacesTheFightStick) {
  DamageFixture f(AllSkills());
  // Only the assist's animation is triggered, so the stick's arrival proves the path from the
  // clip's event through the relay to the fighter's ThrowFightStick.
  f.p->assistAnim->SetTrigger("throwFS");
  f.run.StepSeconds(0.5);
  EXPECT_EQ(Count(f.p->calls, "ThrowFightStick"), 1);
  engine::Object* stick = f.world.Find("ThrownFightStick(Clone)");
  ASSERT_NE(stick, nullptr);
  EXPECT_FLOAT_EQ(stick->transform().position().y, f.p->currentPosition.y + 2);
  // The copy must come from the thrown template; none may appear under this other name.
  EXPECT_EQ(f.world.Find("FightStick(Clone)"), nullptr);
}

// The sprite index and the throw type are separate numbers: the hand shows sprite 4 while type 3
// is what reaches the effects service.
TEST(SpecialsTest, TheCatchShowsTheBallAndThrowsTypeThree) {
  DamageFixture f(AllSkills());
  f.p->SpecialOff = false;  // the power-up panel open
  f.p->CatchNThrow();
  EXPECT_EQ(f.p->throwableObj->sprite, f.p->throwableSprites[4]);
  EXPECT_TRUE(f.p->doingStunAtk);
  EXPECT_EQ(f.p->ObjectToThrow, 3);
  EXPECT_TRUE(f.p->SpecialOff) << "the catch closes the panel";
  // Opening the panel again gives the second call something to change. It stays open, so that call
  // returned before doing any of its work.
  f.p->SpecialOff = false;
  f.p->CatchNThrow();
  EXPECT_FALSE(f.p->SpecialOff) << "one catch at a time";
  f.run.StepSeconds(0.5);
  EXPECT_TRUE(f.body->IsInState("P_ballThrow"));
  f.run.StepSeconds(0.2);
  EXPECT_EQ(Count(f.p->fxManager->calls, "ThrowObj(3)"), 1);
  f.run.StepSeconds(0.5);
  EXPECT_FALSE(f.p->doingStunAtk);
}

TEST(SpecialsTest, AGrabbedFightersThrowEndsAtOnce) {
  DamageFixture f(AllSkills());
  f.p->grabbed = true;
  f.p->StartRoutine(f.p->ThrowCor());
  // No frame has run, so the type is set before the routine gives up. Code that reads
  // ObjectToThrow may therefore see a 3 from a throw that never happened.
  EXPECT_EQ(f.p->ObjectToThrow, 3) << "the type stays set";
}

TEST(SpecialsTest, TheRecoveryCancelLeavesABurstAtTheStartMarkerAndFreezes) {
  DamageFixture f(AllSkills());
  // These three start away from their resting values, so that the reset by RC can be seen.
  f.p->doingLP = true;
  f.p->endersDone = 2;
  f.p->nunchakuStance = true;
  f.p->RC();
  EXPECT_FALSE(f.p->doingLP);
  EXPECT_EQ(f.p->endersDone, 0);
  EXPECT_FALSE(f.p->nunchakuStance);
  engine::Object* burst = f.world.Find("freezeFX(Clone)");
  ASSERT_NE(burst, nullptr);
  // Only x is compared, so the burst's height is left free.
  EXPECT_FLOAT_EQ(burst->transform().position().x, f.p->startMarker->transform().position().x);
  EXPECT_EQ(Count(f.p->freezeManager->calls, "FreezeFrame(0.2)"), 1);
  f.run.StepSeconds(1.5);
  EXPECT_EQ(f.world.Find("freezeFX(Clone)"), nullptr);
}

// --- demon ---

struct DemonInputs {
  const char* what;
  std::vector<std::function<void(Player&)>> inputs;
  // Each input puts its digit in front of the number: 7 for a punch, 6 for a right swipe, 1 for a
  // kick. P P R K grows as 7, 77, 677, 1677, so the code reads backwards.
  int number;
  bool zone;
};

// The number is checked while it grows, not at the end: a fifth input turns 1677 into 71677, yet
// the zone opened by the fourth stays open. The same four inputs in reverse give 7761 and open
// nothing, so order counts.
TEST(DemonTest, TheCodeOpensTheTapZone) {
  const auto P = [](Player& p) { p.pressPunch(); };
  const auto K = [](Player& p) { p.pressKick(); };
  const auto R = [](Player& p) { p.SwipeRight(); };
  const DemonInputs rows[] = {{"P P R K", {P, P, R, K}, 1677, true},
                              {"P P R K P", {P, P, R, K, P}, 71677, true},
                              {"K R P P", {K, R, P, P}, 7761, false}};
  for (const DemonInputs& row : rows) {
    SCOPED_TRACE(row.what);
    DamageFixture f(AllSkills());
    f.p->recordingDemon = true;
    f.p->StartRoutine(f.p->CheckDemonInputs());
    for (const auto& input : row.inputs) {
      input(*f.p);
      // The checking routine needs a frame after each input. Without it, the fifth punch could
      // change the number before 1677 was ever seen.
      f.run.StepFrame();
    }
    EXPECT_EQ(f.p->demonInputArrayNr, row.number);
    EXPECT_EQ(f.p->demonRequirements, row.zone);
    EXPECT_EQ(Count(f.p->activeBA->calls, "TurnColliderOn(true)") > 0, row.zone);
    // The recording's end zeroes the number on the next frame; the next break starts afresh.
    f.p->recordingDemon = false;
    // The position of the next digit is put back to the first place along with the end of the
    // recording; otherwise a new code would start further up the number.
    f.p->demonInputIndex = 1;
    f.run.StepFrame();
    EXPECT_EQ(f.p->demonInputArrayNr, 0);
  }
}

// Nine nines still fit a 32-bit int, whose largest value is 2147483647, while a tenth digit would
// overflow it. The twelve calls go three past that bound.
TEST(DemonTest, SetDemonInputsAppendsThroughTheBoundedRecorder) {
  DamageFixture f(AllSkills());
  f.p->recordingDemon = true;
  for (int i = 0; i < 12; ++i) f.p->SetDemonInputs(9);
  EXPECT_EQ(f.p->demonInputArrayNr, 999999999) << "digits after the ninth are ignored";
}

TEST(DemonTest, TheFinisherPlaysEightHitsAndTheLastTakesForty) {
  DamageFixture f(AllSkills());
  const float health = f.bag->health.CurrentVal();
  const std::size_t bagFrom = f.bag->calls.size();
  // The permission is on beforehand so that the test can see it taken at the start and returned at
  // the end.
  f.p->ableComboSpecial = true;
  f.p->StartRoutine(f.p->DemonCor());
  EXPECT_TRUE(f.p->doingSuper);
  EXPECT_TRUE(f.p->inSpecial);
  EXPECT_FALSE(f.p->ableComboSpecial);
  // The bag's speed is set to 0 as the finisher starts and to 1 by its end. A finisher that
  // skipped the second call would leave the bag at the first value.
  EXPECT_EQ(Count(f.bag->calls, "HurtSpeed(0)", bagFrom), 1);
  EXPECT_EQ(Count(f.p->fxManager->calls, "DemonScreen"), 1);
  f.run.StepSeconds(3.0);
  EXPECT_EQ(Count(f.bag->calls, "HurtSpeed(1)", bagFrom), 1);
  std::vector<std::string> hits;
  for (std::size_t i = bagFrom; i < f.bag->calls.size(); ++i) {
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    if (f.bag->calls[i].rfind("HurtDemon(", 0) == 0) hits.push_back(f.bag->calls[i]);
  }
  const std::vector<std::string> expected{"HurtDemon(1)", "HurtDemon(2)", "HurtDemon(3)", "HurtDemon(4)",
                                          "HurtDemon(5)", "HurtDemon(6)", "HurtDemon(7)", "HurtDemon(8)"};
  // Comparing whole lists pins the order and the number of hits, so a skipped, doubled or swapped
  // hit fails.
  EXPECT_EQ(hits, expected);
  std::vector<std::string> sparks;
  for (const std::string& c : f.p->fxManager->calls) {
    if (c.rfind("ShuiHitFX(", 0) == 0) sparks.push_back(c);
  }
  // Eight hits make only four sparks, so some hits come without one. The numbers belong to the
  // effect and do not follow the hit's own number.
  EXPECT_EQ(sparks, (std::vector<std::string>{"ShuiHitFX(2)", "ShuiHitFX(1)", "ShuiHitFX(3)", "ShuiHitFX(1)"}));
  EXPECT_FLOAT_EQ(f.bag->health.CurrentVal(), health - 40);
  EXPECT_FALSE(f.p->doingSuper);
  EXPECT_TRUE(f.p->ableComboSpecial) << "the remembered permission is back";
  // 9 and 0 are the nearest numbers outside the hits 1 to 8, and neither may reach the bag.
  f.p->DemonHits(9);
  f.p->DemonHits(0);
  EXPECT_EQ(Count(f.bag->calls, "HurtDemon(9)") + Count(f.bag->calls, "HurtDemon(0)"), 0);
}

}  // namespace
