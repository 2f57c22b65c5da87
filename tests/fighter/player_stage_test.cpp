// The fighter's scripted stage moves: the dash after a wall break, the rolls around an obstacle
// run, the ready handshake and the victory pose, on the real body controller and the real tween
// service, with the markers one stage slot apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/fighter_stage_names.h"
#include "common/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/move_object.h"
#include "tests/fighter/fighter_fixture.h"

namespace {

// One step at 60 frames per second. Timing checks allow two of these, because a sequence can only
// react on a frame.
constexpr double kFrame = 1.0 / 60;
constexpr float kSpotX = -2.22f;  // the fighter's spot left of the marker
constexpr float kSpotY = -4.42f;
// Distance between the two markers, and so the length of one dash: from x = -2.22 the fighter
// should end at 13.3 - 2.22 = 11.08.
constexpr float kSlot = 13.3f;

// Matches whole strings, so a call recorded with its arguments has to be named with them.
long Count(const std::vector<std::string>& calls, const std::string& name) {
  return std::count(calls.begin(), calls.end(), name);
}

// Adds what the stage moves need: the tween service and two markers. The start marker is left
// where it is created, and the end marker is put one slot to its right.
FighterSceneOptions StageScene() {
  FighterSceneOptions options;
  options.extra = [](engine::Scene& scene) {
    scene.CreateObject("MoveObject").AddComponent<MoveObject>();
    scene.CreateObject(std::string(SceneName::kStartMarker));
    scene.CreateObject(std::string(SceneName::kEndMarker)).transform().SetPosition({kSlot, 0, 0});
  };
  return options;
}

// Members are initialised in the order they are declared, so f has to stay above p, which refers
// to the player inside it.
struct PlayerStageTest : ::testing::Test {
  FighterFixture f{StageScene()};
  Player& p = f.player();
  engine::Object* pos1 = nullptr;
  engine::Object* pos2 = nullptr;

  void SetUp() override {
    pos1 = f.world().Find(SceneName::kStartMarker);
    pos2 = f.world().Find(SceneName::kEndMarker);
    p.startMarker = pos1;
    // endMarker and tempEndMarker start out as the same object. A test that clears only
    // tempEndMarker shows what the dash does without a target.
    p.endMarker = p.tempEndMarker = pos2;
    f.ReadyToFight();
    p.transform().SetPosition({kSpotX, kSpotY, 0});
  }

  float X() const { return p.transform().position().x; }
  double Now() { return f.world().time().time; }
  // Steps until `done` holds; the scaled seconds it took.
  double StepUntil(const std::function<bool()>& done, double limit = 5) {
    // Returns 0 if the condition already holds. After limit seconds it gives up without failing,
    // so the caller has to check the state or the time afterwards.
    const double start = Now();
    while (!done() && Now() - start < limit) f.runner().StepFrames(1);
    return Now() - start;
  }
};

TEST_F(PlayerStageTest, TheDashFollowsOneSlotAndGivesTheControlsBackWithIdle) {
  p.MovePlayer3();
  EXPECT_FALSE(p.controlsBool) << "the controls go at once";
  EXPECT_FALSE(p.ableToJump);
  // Stops one frame before the 0.2 s wait ends, so the dash must not have begun, while the next
  // check expects it within two frames.
  f.runner().StepSeconds(0.2 - kFrame);
  EXPECT_FALSE(p.dashing) << "the dash waits 0.2 s";
  EXPECT_NEAR(X(), kSpotX, 1e-4);

  const double moveStart = Now();
  const double untilDash = StepUntil([&] { return p.dashing; });
  EXPECT_LE(untilDash, 2 * kFrame);
  f.runner().StepFrames(1);
  EXPECT_TRUE(f.body().IsInState(FighterStageState::kDash));
  EXPECT_FALSE(p.ableToParry) << "no duck, jump, parry or roll while dashing";
  // 13.3 units at 20 per second.
  const double moved = StepUntil([&] { return X() >= kSlot + kSpotX - 1e-4f; });
  // 13.3 / 20 = 0.665 s of travel. The clock was started a frame before the dash, which the
  // two-frame tolerance absorbs.
  EXPECT_NEAR(Now() - moveStart, 0.665, 2 * kFrame);
  EXPECT_GT(moved, 0.5);
  EXPECT_NEAR(p.transform().position().y, kSpotY, 1e-4);
  EXPECT_NEAR(pos2->transform().position().x, kSlot, 1e-4) << "the end marker moves only after the settle";

  const double back = StepUntil([&] { return p.controlsBool; });
  // Adding back the 0.2 s wait gives the time since the break: 0.2 + 0.665 of travel + 0.4 of
  // settling = 1.265 s.
  EXPECT_NEAR(Now() - moveStart + 0.2, 1.265, 2 * kFrame) << "about 1.27 s after the break";
  EXPECT_GT(back, 0.3);
  EXPECT_TRUE(f.body().IsInState("Pidle"));
  EXPECT_FALSE(p.dashing);
  EXPECT_TRUE(p.ableToJump);
  EXPECT_NEAR(pos1->transform().position().x, kSlot, 1e-4);
  // Both markers move on by one slot, 0 to 13.3 and 13.3 to 26.6, which keeps their distance and
  // prepares the next dash.
  EXPECT_NEAR(pos2->transform().position().x, 2 * kSlot, 1e-4);
  EXPECT_NEAR(p.currentPosition.x, kSlot + kSpotX, 1e-4);
  EXPECT_NEAR(p.currentPosition.y, kSpotY, 1e-4);

  // The second break goes one slot further from the advanced markers.
  p.MovePlayer3();
  StepUntil([&] { return p.dashing; });
  StepUntil([&] { return p.controlsBool; });
  // 26.6 - 2.22 = 24.38: the second dash is measured from the moved markers, so an error in moving
  // them would show up here.
  EXPECT_NEAR(X(), 2 * kSlot + kSpotX, 1e-4);
  EXPECT_NEAR(pos1->transform().position().x, 2 * kSlot, 1e-4);
  EXPECT_NEAR(pos2->transform().position().x, 3 * kSlot, 1e-4);
}

// Separates the two marker moves by holding the body out of idle: the end marker must go ahead,
// while the start marker, the controls and the dashing flag wait.
TEST_F(PlayerStageTest, TheEndMarkerMovesBeforeTheIdleWaitAndTheStartMarkerAfterIt) {
  p.MovePlayer3();
  StepUntil([&] { return p.dashing; });
  StepUntil([&] { return X() >= kSlot + kSpotX - 1e-4f; });
  // A body held out of idle holds the end of the dash, however long.
  f.BodyTo("PKO");
  StepUntil([&] { return pos2->transform().position().x > kSlot + 1; });
  EXPECT_NEAR(pos2->transform().position().x, 2 * kSlot, 1e-4);
  // Three seconds is far beyond the settle time, so a sequence that gave up waiting after a while
  // would fail here.
  f.runner().StepSeconds(3);
  EXPECT_NEAR(pos1->transform().position().x, 0, 1e-4);
  EXPECT_FALSE(p.controlsBool);
  EXPECT_TRUE(p.dashing);
  f.BodyTo("Pidle");
  // Checked without further stepping, so the rest of the sequence must have finished by the time
  // BodyTo returns with the body in idle.
  EXPECT_NEAR(pos1->transform().position().x, kSlot, 1e-4);
  EXPECT_TRUE(p.controlsBool);
  EXPECT_FALSE(p.dashing);
}

struct NunchakuCase {
  int meter;
  bool followUp;
};

struct DashNunchakuTest : PlayerStageTest, ::testing::WithParamInterface<NunchakuCase> {};

// A meter of 1 must not lead to the stance pose and 2 must. Both ways of leaving the spot are
// tried on the same fixture, the dash first and then the roll back.
TEST_P(DashNunchakuTest, OnlyASecondChargeEndsTheDashInTheStancePose) {
  p.nunchakuStance = true;
  p.nunchakuMeter = GetParam().meter;
  for (bool dash : {true, false}) {
    SCOPED_TRACE(dash ? "dash" : "roll back");
    const std::size_t from = p.calls.size();
    // Clears a trigger left over from the earlier pass, which would otherwise be counted as this
    // pass's stance pose.
    f.body().ResetTrigger(FighterStageParam::kNunchakuTr);
    if (dash) p.MovePlayer3();
    else p.MoveBack();
    // The stance pose's trigger is taken at once by its state, so look for either.
    bool stancePose = false;
    // 90 frames are 1.5 s, longer than the whole dash of about 1.265 s, so a follow-up at its end
    // is still seen. Looking at every frame catches a trigger or state that lasts only briefly.
    for (int frame = 0; frame < 90; ++frame) {
      f.runner().StepFrame();
      stancePose = stancePose || f.body().GetBool(FighterStageParam::kNunchakuTr) ||
                   f.body().IsInState("P_nunchakuIn");
    }
    EXPECT_EQ(stancePose, GetParam().followUp);
    // The pose can follow both moves, but its sounds belong to the dash alone, so the roll back
    // must play none even with two charges.
    EXPECT_EQ(Count(f.CallsSince(from), "PlayNunchakuSoundsMultiple"), dash && GetParam().followUp ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Meters, DashNunchakuTest,
                         ::testing::Values(NunchakuCase{1, false}, NunchakuCase{2, true}),
                         [](const auto& info) { return "Meter" + std::to_string(info.param.meter); });

// Stands in for the jump's sequence and never ends by itself, so if it stops running, something
// else must have stopped it.
engine::Routine Airborne() {
  while (true) co_await engine::NextFrame();
}

TEST_F(PlayerStageTest, ADashStartedInAFullJumpEndsTheJump) {
  p.jump2Routine = p.StartRoutine(Airborne());
  p.jumping = true;
  p.jumpingPunchWindow = true;
  // Off the spot in both directions. The dash must bring the fighter back to the stage height, and
  // at the end x must be 11.08, not one unit further right.
  p.transform().SetPosition({kSpotX + 1, 0, 0});  // mid-air
  p.MovePlayer3();
  EXPECT_TRUE(p.jump2Routine.running()) << "the jump runs on until the dash itself starts";
  StepUntil([&] { return p.dashing; });
  EXPECT_FALSE(p.jump2Routine.running());
  EXPECT_FALSE(p.jumping);
  EXPECT_FALSE(p.jumpingPunchWindow);
  EXPECT_NEAR(p.transform().position().y, kSpotY, 1e-3) << "the dash starts from the stage spot";
  StepUntil([&] { return p.controlsBool; });
  EXPECT_NEAR(X(), kSlot + kSpotX, 1e-4);
}

TEST_F(PlayerStageTest, ASecondBreakDuringTheDashJoinsIt) {
  p.MovePlayer3();
  // At 0.5 s the first dash is under way: it began at 0.2 s and needs 0.665 s of travel.
  f.runner().StepSeconds(0.5);
  p.MovePlayer3();
  EXPECT_FALSE(p.controlsBool);
  StepUntil([&] { return p.controlsBool; });
  // A second dash queued behind the first would take about 1.27 s, so waiting 1.5 s would expose
  // it as another slot of movement or as lost controls.
  f.runner().StepSeconds(1.5);
  EXPECT_TRUE(p.controlsBool);
  EXPECT_NEAR(X(), kSlot + kSpotX, 1e-4);
  EXPECT_NEAR(pos1->transform().position().x, kSlot, 1e-4);
  EXPECT_NEAR(pos2->transform().position().x, 2 * kSlot, 1e-4);
}

// Even without a target the controls go at once and come back after the opening 0.2 s wait, so a
// missing marker cannot leave the player without them.
TEST_F(PlayerStageTest, ADashWithoutMarkersLeavesTheFighterInPlaceWithItsControls) {
  p.tempEndMarker = nullptr;
  p.MovePlayer3();
  EXPECT_FALSE(p.controlsBool);
  f.runner().StepSeconds(0.3);
  EXPECT_TRUE(p.controlsBool);
  EXPECT_TRUE(p.ableToJump);
  EXPECT_FALSE(p.dashing);
  EXPECT_NEAR(X(), kSpotX, 1e-4);
}

TEST_F(PlayerStageTest, RollBackThenRollInEndsExactlyAtTheSpotFromAnywhere) {
  const double rollStart = Now();
  p.MoveBack();
  EXPECT_TRUE(f.body().GetBool(FighterStageParam::kRollBack)) << "set before the call returns";
  EXPECT_FALSE(p.ableToJump);
  EXPECT_TRUE(p.controlsBool) << "only the dash takes the controls";
  f.runner().StepFrames(2);
  EXPECT_TRUE(f.body().IsInState(FighterStageState::kRollBack));
  // The roll back goes one unit to the left of the spot and takes about 0.5 s.
  StepUntil([&] { return X() <= kSpotX - 1 + 1e-4f; });
  EXPECT_NEAR(Now() - rollStart, 0.5, 2 * kFrame);
  // The parameter is held for about 0.2 s after arrival; checks just before and just after that
  // moment fix when it is released and the permissions return.
  f.runner().StepSeconds(0.2 - kFrame);
  EXPECT_TRUE(f.body().GetBool(FighterStageParam::kRollBack));
  f.runner().StepFrames(2);
  EXPECT_FALSE(f.body().GetBool(FighterStageParam::kRollBack));
  EXPECT_TRUE(p.ableToJump);
  f.runner().StepFrames(2);
  EXPECT_TRUE(f.body().IsInState("Pidle"));

  // Moved elsewhere during the obstacle run, and busy when the run ends.
  p.transform().SetPosition({kSpotX - 1.7f, kSpotY + 0.3f, 0});
  f.BodyTo("PKO");
  const std::size_t bagFrom = f.bag()->calls.size();
  p.RollBackIn();
  f.runner().StepSeconds(1);
  // The camera call serves as the sign that the roll in has begun: none during a second out of
  // idle, then one as soon as idle returns.
  EXPECT_EQ(Count(f.hub()->calls, "ZoomInCamera"), 0) << "the roll in waits for idle";
  f.BodyTo("Pidle");
  EXPECT_EQ(Count(f.hub()->calls, "ZoomInCamera"), 1);
  EXPECT_FALSE(p.ableToJump);
  f.runner().StepFrames(1);
  EXPECT_TRUE(f.body().IsInState(FighterStageState::kRollIn));
  StepUntil([&] { return X() >= kSpotX - 1e-6f; });
  // Compared within floating-point rounding instead of the looser 1e-4 used elsewhere, so a small
  // leftover offset after the move would fail.
  EXPECT_FLOAT_EQ(X(), kSpotX);
  EXPECT_FLOAT_EQ(p.transform().position().y, kSpotY);
  const double arrived = Now();
  const std::vector<std::string> resume{"ToAttackStateFromObstacleState"};
  StepUntil([&] { return Count(f.bag()->calls, resume[0]) > 0; });
  // The opponent may attack again about 0.4 s after the fighter arrives, and the fighter must have
  // its permissions back by then.
  EXPECT_NEAR(Now() - arrived, 0.4, 2 * kFrame);
  EXPECT_TRUE(p.ableToJump);
  // Copies only the bag's calls made since the roll in was asked for, so the exact count of one
  // leaves out anything recorded earlier.
  std::vector<std::string> bagCalls(f.bag()->calls.begin() + static_cast<std::ptrdiff_t>(bagFrom),
                                    f.bag()->calls.end());
  EXPECT_EQ(Count(bagCalls, resume[0]), 1);
}

// Two seconds out of idle must send nothing. Once idle is back, the opponent must be told exactly
// once, since a repeated signal would raise the count above 1.
TEST_F(PlayerStageTest, TheReadyHandshakeWaitsForIdle) {
  f.BodyTo("PKO");
  p.WaitForReadySignal();
  f.runner().StepSeconds(2);
  EXPECT_EQ(Count(f.bag()->calls, "TellSpeReadyToTransish"), 0);
  f.BodyTo("Pidle");
  f.runner().StepSeconds(1);
  EXPECT_EQ(Count(f.bag()->calls, "TellSpeReadyToTransish"), 1);
}

TEST_F(PlayerStageTest, CelebrateLeavesTheStanceWithoutRCAndHoldsTheVictoryPose) {
  for (bool stance : {false, true}) {
    SCOPED_TRACE(stance ? "in stance" : "standing");
    f.ReadyToFight();
    // The pose's parameter stays set after a celebration, so it is cleared before the second pass;
    // otherwise the later check of it would pass even if Celebrate did nothing.
    f.body().SetBool(FighterStageParam::kComplete, false);
    f.runner().StepFrames(2);
    p.nunchakuStance = stance;
    const std::size_t from = p.calls.size();
    p.Celebrate();
    const std::vector<std::string> expected =
        stance ? std::vector<std::string>{"Celebrate", "NormalStance(1)"} : std::vector<std::string>{"Celebrate"};
    // The full list is compared, so in stance the switch to the normal one must be the only
    // further call, and without a stance nothing may follow.
    EXPECT_EQ(f.CallsSince(from), expected);
    EXPECT_TRUE(f.body().GetBool(FighterStageParam::kComplete));
    f.runner().StepSeconds(3);
    EXPECT_TRUE(f.body().IsInState(FighterStageState::kComplete)) << "the pose never ends";
    // The victory state has no way out of its own, so idle is played directly before the next
    // pass.
    f.body().Play("Pidle");
    f.runner().StepFrames(2);
  }
}

}  // namespace
