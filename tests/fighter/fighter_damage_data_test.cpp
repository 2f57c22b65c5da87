// The shipped data behind the hurt, knock-out, parry and heavy states: the transitions' order,
// the clips' timings the code relies on, the keyed boxes and the charge balls' flash controller.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "fighter/charge_ball.h"
#include "fighter/player.h"
#include "tests/fighter/damage_fixture.h"

namespace {
using Controller = std::shared_ptr<const engine::AnimatorController>;

// Loads the controller straight from its data file, so tests of order and timing need no scene.
Controller Body() { return engine::AnimatorController::Load("anim/fighter_body.json"); }

// The state must exist, because the search result is dereferenced unchecked. The clip comes back
// by reference, so callers keep the controller alive while they read it.
const engine::AnimationClip& ClipOf(const Controller& c, std::string_view state) {
  return c->clipOf(c->states()[*c->FindState(state)]);
}

TEST(DamageDataTest, HurtsComeFirstAndTheKnockOutAfterThem) {
  const Controller c = Body();
  const auto& transitions = c->transitions();
  const char* const first[] = {"PHurtHard", "PHurtLight", "PGrabbed", "PBadParry", "PKO"};
  // Stops the test here if the list is short, since the loop below indexes the first five entries.
  ASSERT_GE(transitions.size(), std::size(first));
  for (std::size_t i = 0; i < std::size(first); ++i) {
    // A negative source index marks a transition that can start from any state.
    EXPECT_LT(transitions[i].from, 0) << "from any state: " << first[i];
    EXPECT_EQ(c->states()[transitions[i].to].name, first[i]);
    EXPECT_FALSE(transitions[i].canTransitionToSelf) << first[i];
  }
  // The specials' any-state triggers come after them, so a hurt in the same update still wins.
  for (std::size_t i = std::size(first); i < transitions.size(); ++i) {
    // Transitions out of one particular state are skipped; the rule concerns the any-state ones.
    if (transitions[i].from >= 0) continue;
    for (const char* hurt : first) EXPECT_NE(c->states()[transitions[i].to].name, hurt) << "no later hurt";
  }
}

TEST(DamageDataTest, ClipTimesFitTheSequencesThatWaitOnThem) {
  const Controller c = Body();
  // Shorter than the boxes' time off, so no hurt needs to restart itself.
  for (const char* hurt : {"PHurtHard", "PHurtLight"}) EXPECT_LE(ClipOf(c, hurt).length(), 1.4) << hurt;
  // The heavies outlast the balls' reset and end inside the charge lock.
  for (const char* heavy : {"PSpinKick", "PSweep"}) {
    EXPECT_GT(ClipOf(c, heavy).length(), 0.4) << heavy;
    EXPECT_LT(ClipOf(c, heavy).length(), 1.4) << heavy;
    // The last event in the list must carry 3, so an event appended after it in either heavy clip
    // fails here.
    EXPECT_EQ(ClipOf(c, heavy).events().back().event.intParameter, 3) << heavy;
  }
  for (const char* parry : {"PParryR", "PParryL", "PParryLow"}) {
    const auto& clip = ClipOf(c, parry);
    ASSERT_EQ(clip.events().size(), 1u);
    EXPECT_EQ(clip.events()[0].event.function, "ParryDone");
    // The second toggle is the one that switches the box off. The comparison is strict, so an
    // event keyed at the same instant as that toggle fails too.
    EXPECT_GT(clip.events()[0].time, clip.toggles()[1].time) << "the box is down before the parry ends";
  }
  EXPECT_FALSE(c->states()[*c->FindState("PKO")].loop) << "the fall holds its last frame";
}

// Joins the clip data to the loaded scene: the path a clip animates must lead to a real child of
// the animated body, with the expected tag and a collider. A renamed child would break that link
// without touching the clip.
TEST(DamageDataTest, EveryKeyedBoxExistsWithItsTagAndRestsOff) {
  DamageFixture f;
  const Controller c = Body();
  const std::map<std::string, std::string_view> tags{
      {"PParryR", PlayerBoxTag::kRightParryBox}, {"PParryL", PlayerBoxTag::kLeftParryBox},
      {"PParryLow", PlayerBoxTag::kParryLowColl}, {"PAirParry", PlayerBoxTag::kAirParryBox},
      {"PSpinKick", PlayerAttackTag::kHeavy},     {"PSweep", PlayerAttackTag::kSweep}};
  engine::Transform& body = f.body->gameObject().transform();
  for (const auto& [state, tag] : tags) {
    const auto& clip = ClipOf(c, state);
    // Exactly two toggles, one on and one off, which makes the indexing below valid.
    ASSERT_EQ(clip.toggles().size(), 2u) << state;
    const std::string& path = clip.targets()[clip.toggles()[0].target].path;
    engine::Transform* child = body.Find(path);
    ASSERT_NE(child, nullptr) << path;
    EXPECT_EQ(child->gameObject().tag, tag) << path;
    auto* box = child->gameObject().GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr) << path;
    EXPECT_FALSE(box->enabled()) << path;
    // On first, then off: the reverse order would leave the box enabled once the clip had played.
    EXPECT_TRUE(clip.toggles()[0].value && !clip.toggles()[1].value) << state;
  }
  auto* grab = f.world.Find(SceneName::kGrabCheck);
  ASSERT_NE(grab, nullptr);
  // Unlike the keyed boxes above, the grab check is enabled at rest, and it hangs from the
  // fighter's root.
  EXPECT_TRUE(grab->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(grab->transform().parent(), &f.p->transform());
  EXPECT_EQ(f.world.Find(SceneName::kDamageGlow)->transform().parent(), &f.p->transform());
  EXPECT_FALSE(f.p->damageBuffSpr->enabled());
}

TEST(DamageDataTest, TheChargeHudStartsEmptyAndEachBallFlashesAndRests) {
  DamageFixture f;
  EXPECT_FLOAT_EQ(f.Ball(SceneName::kChargeBallHolder).color.a, 0);
  for (std::string_view name : {SceneName::kChargeBall, SceneName::kChargeBall2, SceneName::kChargeBall3}) {
    EXPECT_FLOAT_EQ(f.Ball(name).fillAmount(), 0) << name;
    EXPECT_EQ(f.Ball(name).type, engine::Image::Type::Filled) << name;
  }
  for (std::string_view name : {SceneName::kChargeBallHolder, SceneName::kChargeBall, SceneName::kChargeBall2,
                                SceneName::kChargeBall3}) {
    engine::Object* ball = f.world.Find(name);
    auto* flash = ball->GetComponent<ChargeBall>();
    ASSERT_NE(flash, nullptr) << name;
    ASSERT_TRUE(flash->anim) << name;
    EXPECT_FALSE(flash->anim->enabled()) << "resting " << name;
    engine::Object& shine = ball->transform().Find("Flash")->gameObject();
    // Timeline from this call: 2 frames (0.03 s) in, the flash shows; at 0.53 s it is past its 0.4
    // s; at 1.73 s the animator is past the 1.6 s mark and must be disabled again.
    flash->PlayAnim();
    f.run.StepFrames(2);
    EXPECT_TRUE(shine.activeSelf()) << name;
    f.run.StepSeconds(0.5);
    EXPECT_FALSE(shine.activeSelf()) << "the flash is over in 0.4 s: " << name;
    f.run.StepSeconds(1.2);
    EXPECT_FALSE(flash->anim->enabled()) << "off again 1.6 s after the flash: " << name;
    // Started from the resting state just checked, so this also shows that the animator can be
    // woken a second time.
    flash->PlayIncompleteAnim();
    f.run.StepFrames(2);
    EXPECT_TRUE(ball->transform().Find("FlashIncomplete")->gameObject().activeSelf()) << name;
  }
}

// In fighter-relative world units (the body's units doubled by the root's scale of 2): the bag's
// hurt boxes seen from the fighter's stand spot are split at y 3.58 and start at x 2.02.
TEST(DamageDataTest, EachHeavyReachesOneOfTheBagsHurtBoxesOnly) {
  DamageFixture f;
  constexpr float kRootScale = 2;
  // Rectangles are x, y, width, height. The top box spans y 3.58 to 7.58 and the bottom one -0.02
  // to 3.58, so they share an edge and no area.
  const engine::Rect top{2.02f, 3.58f, 2.0f, 4.0f};
  const engine::Rect bottom{2.02f, -0.02f, 2.0f, 3.6f};
  const engine::Rect fighterBox{-0.8f, 0, 2.2f, 6.4f};
  // Turns a collider's centre offset and size into a corner-based rectangle, then scales it by the
  // root. With offset (0.15, 1.6) and size (1.1, 3.2), x is (0.15 - 0.55) * 2 = -0.8, y is 0, and
  // the size is 2.2 by 6.4, which is the expected fighter box. The object's own position is not
  // read, just the collider's values.
  auto fighterRelative = [&](const char* name) {
    const auto* box = f.world.Find(name)->GetComponent<engine::BoxCollider2D>();
    const engine::Vec2 c = box->offset;
    return engine::Rect{(c.x - box->size.x / 2) * kRootScale, (c.y - box->size.y / 2) * kRootScale,
                        box->size.x * kRootScale, box->size.y * kRootScale};
  };
  const engine::Rect spin = fighterRelative("SpinKickBox");
  const engine::Rect sweep = fighterRelative("SweepBox");
  // Both halves of each pair matter: a heavy that missed its box would do nothing, and one that
  // touched both could strike high and low at once.
  EXPECT_TRUE(spin.Overlaps(top));
  EXPECT_FALSE(spin.Overlaps(bottom));
  EXPECT_TRUE(sweep.Overlaps(bottom));
  EXPECT_FALSE(sweep.Overlaps(top));
  const engine::Rect grab = fighterRelative("GrabCheck");
  EXPECT_EQ(grab, fighterBox) << "the grab check covers the hurt boxes";
  // The grab check ends at x = -0.8 + 2.2 = 1.4, which leaves 0.62 before the bag's boxes begin at
  // 2.02. Widening it or moving the stand spot closer eats into that gap.
  EXPECT_FALSE(grab.Overlaps(top) || grab.Overlaps(bottom)) << "no fighter box reaches the bag's";
}

}  // namespace
