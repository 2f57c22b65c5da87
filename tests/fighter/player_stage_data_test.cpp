// The shipped data behind the stage moves: the three fighter controllers share the dash, roll and
// victory states; they leave the way the sequences wait on; and the landing box is keyed at the
// hard hurt's and the knock-out's landings on the real fighter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "common/fighter_stage_names.h"
#include "common/scene_names.h"
#include "common/stage_prop_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "tests/fighter/damage_fixture.h"

namespace {
using Controller = std::shared_ptr<const engine::AnimatorController>;
using engine::ParameterType;

// What the shipped controllers must say about one state. length is in seconds, and returnsToIdle
// also stands for having any exit of its own.
struct StageState {
  std::string_view name;
  double length;
  bool loop;
  bool returnsToIdle;
};
constexpr StageState kStates[] = {
    {FighterStageState::kDash, 0.9, false, true},
    {FighterStageState::kRollBack, 0.5, true, true},
    {FighterStageState::kRollIn, 0.6, false, true},
    {FighterStageState::kComplete, 1.0, true, false},
};

// Returns the position of the first transition into the state that may start from any state,
// marked by a negative from, or -1 if there is none. The position matters because it is compared
// below as a priority.
int IndexOfAnyTo(const Controller& c, std::string_view state) {
  const auto& ts = c->transitions();
  for (std::size_t i = 0; i < ts.size(); ++i) {
    if (ts[i].from < 0 && c->states()[ts[i].to].name == state) return static_cast<int>(i);
  }
  return -1;
}

class StageControllerTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StageControllerTest, DeclaresTheStageMovesAndTheirStates) {
  const Controller c = engine::AnimatorController::Load(std::string("anim/fighter_") + GetParam() + ".json");
  ASSERT_TRUE(c);
  const std::pair<std::string_view, ParameterType> params[] = {
      {FighterStageParam::kDash, ParameterType::Trigger},
      {FighterStageParam::kRollBack, ParameterType::Bool},
      {FighterStageParam::kRollIn, ParameterType::Trigger},
      {FighterStageParam::kNunchakuTr, ParameterType::Trigger},
      {FighterStageParam::kComplete, ParameterType::Bool},
  };
  for (const auto& [name, type] : params) {
    const auto index = c->FindParameter(name);
    // Asserted rather than expected, because the next line dereferences the index.
    ASSERT_TRUE(index) << name;
    EXPECT_EQ(c->parameters()[*index].type, type) << name;
  }
  const std::size_t idle = *c->FindState("Pidle");
  for (const StageState& s : kStates) {
    SCOPED_TRACE(std::string(s.name));
    const auto index = c->FindState(s.name);
    ASSERT_TRUE(index);
    const engine::AnimatorState& state = c->states()[*index];
    EXPECT_NEAR(c->clipOf(state).length(), s.length, 1e-6);
    EXPECT_EQ(state.loop, s.loop);
    bool toIdle = false, leaves = false;
    for (const auto& t : c->transitions()) {
      // Transitions from any state have a negative source and so are skipped here; leaves tells
      // only whether the state has an exit of its own.
      if (t.from != static_cast<int>(*index)) continue;
      leaves = true;
      toIdle = toIdle || t.to == idle;
    }
    // Both checks are needed: the first asks for an exit to idle, the second also rules out, for
    // the victory pose, an exit to any other state.
    EXPECT_EQ(toIdle, s.returnsToIdle);
    EXPECT_EQ(leaves, s.returnsToIdle) << "the victory pose never leaves on its own";
  }
  // A hurt or a knock-out still wins over a dash or the victory pose in the same update.
  const int knockOut = IndexOfAnyTo(c, "PKO");
  ASSERT_GE(knockOut, 0);
  for (std::string_view state : {FighterStageState::kDash, FighterStageState::kComplete}) {
    const int at = IndexOfAnyTo(c, state);
    ASSERT_GE(at, 0) << state;
    // A larger index means later in the list. With the knock-out listed first, it is chosen when
    // both conditions hold in one update.
    EXPECT_GT(at, knockOut) << state;
    // The victory parameter is a Bool that stays set; if the state could enter itself, it would
    // keep restarting the pose.
    EXPECT_FALSE(c->transitions()[static_cast<std::size_t>(at)].canTransitionToSelf) << state;
  }
  // The dash hands back to idle before the sequence's own wait for it (0.665 s + 0.4 s).
  EXPECT_LT(c->clipOf(c->states()[*c->FindState(FighterStageState::kDash)]).length(), 1.065);
}

// Each part completes a file name, such as anim/fighter_body.json, so a change to these states has
// to be made in all three files.
INSTANTIATE_TEST_SUITE_P(Parts, StageControllerTest, ::testing::Values("body", "head", "belt"));

TEST(StageLandingBoxTest, TheHardHurtAndTheKnockOutKeyTheLandingBoxForATenthOfASecond) {
  DamageFixture f;
  engine::Transform* box = f.body->transform().Find(StagePropName::kBottomPlayer);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->gameObject().tag, StagePropTag::kBottomPlayer);
  auto* collider = box->gameObject().GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_FALSE(collider->enabled()) << "off at rest";
  const engine::Rect world = collider->WorldBox();
  // Adding half the height to y gives the middle of the box, which must lie within 0.05 of the
  // fighter's own position.
  EXPECT_NEAR(world.y + world.height / 2, f.p->transform().position().y, 0.05f) << "at the feet";
  EXPECT_NEAR(world.width, 1.0f, 1e-3f);
  for (const char* state : {"PHurtHard", "PKO"}) {
    SCOPED_TRACE(state);
    f.body->Play(state);
    // One frame lets the played state take hold before the start time is read, so the times below
    // count from the clip's beginning.
    f.run.StepFrames(1);
    const double start = f.now();
    // The box is sampled about 0.467, 0.517 and 0.617 s into the clip. The margins of a frame or
    // two around the 0.5 to 0.6 s window keep frame rounding from deciding the result.
    f.RunTo(start, 0.5 - 2.0 / 60);
    EXPECT_FALSE(collider->enabled());
    f.RunTo(start, 0.5 + 1.0 / 60);
    EXPECT_TRUE(collider->enabled());
    f.RunTo(start, 0.6 + 1.0 / 60);
    EXPECT_FALSE(collider->enabled());
    // Back to idle between the two clips, so that the second one starts from rest with the box
    // off.
    f.body->Play("Pidle");
    f.run.StepFrames(2);
  }
}

}  // namespace
