// The nunchaku's shipped data on the whole fight scene: the stance's clips and the boxes they key,
// the clash checks, the thrown nunchaku's path past the real boxes, and one stance played through
// from its button: a hit on the bag, a throw out and back into the hands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/bag_names.h"
#include "common/obstacle_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/button.h"
#include "fighter/check_clash.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "scenes/fight/nunchaku_flight.h"
#include "tests/fighter/damage_fixture.h"

namespace {
using Controller = std::shared_ptr<const engine::AnimatorController>;

// ClipOf hands out references, so the tests keep this pointer in a local for as long as they read
// a clip.
Controller Body() { return engine::AnimatorController::Load("anim/fighter_body.json"); }

// Goes from the state's name to its index, then to the state and its clip. The state must exist,
// because the result of FindState is dereferenced unchecked.
const engine::AnimationClip& ClipOf(const Controller& c, std::string_view state) {
  return c->clipOf(c->states()[*c->FindState(state)]);
}

// Null means either that no object has the name or that the object has no box collider, so callers
// assert on the result before using it.
engine::BoxCollider2D* BoxNamed(const DamageFixture& f, std::string_view name) {
  engine::Object* object = f.world.Find(name);
  return object != nullptr ? object->GetComponent<engine::BoxCollider2D>() : nullptr;
}

engine::BoxCollider2D* BoxTagged(const DamageFixture& f, std::string_view tag) {
  engine::Object* object = f.world.FindWithTag(tag);
  return object != nullptr ? object->GetComponent<engine::BoxCollider2D>() : nullptr;
}

// What one attack's clip and box must look like. `phases[i]` is the time in seconds of the event
// whose argument is i, and `on` and `off` are when the clip switches the box. `clash` is the
// expected CheckClash::type.
struct AttackCase {
  const char* state;
  const char* event;
  const char* box;
  std::string_view tag;
  const char* likeBox;  // the normal's box it shares its reach with
  int clash;
  double on, off;
  std::vector<double> phases;
};
// In each row the box comes on after phase 0 and goes off exactly at phase 1, the phase at which
// the relay allows a cancel. For P_nLP that is 0.05, on at 0.10, off at 0.18. The two high attacks
// clash as 2, the two low ones as 1.
const AttackCase kAttacks[] = {
    {"P_nLP", "NunchakuLP", "HitNLP", PlayerAttackTag::kLP, "HitLP", 2, 0.10, 0.18, {0.05, 0.18, 0.30, 0.40}},
    {"P_nLK", "NunchakuLK", "HitNLK", PlayerAttackTag::kLK, "HitLK", 1, 0.10, 0.18, {0.05, 0.18, 0.30, 0.40}},
    {"P_nSU", "NunchakuSwipeUp", "HitNSU", PlayerAttackTag::kHeavyUP, "HitHP", 2, 0.12, 0.25,
     {0.05, 0.25, 0.35, 0.50}},
    {"P_nSD", "NunchakuSwipeDown", "HitNSD", PlayerAttackTag::kSweep, "SweepBox", 1, 0.12, 0.25,
     {0.05, 0.25, 0.35, 0.50}},
};

TEST(NunchakuDataTest, EachAttackKeysItsOwnBoxBetweenItsPhasesAndReachesWhatItsNormalReaches) {
  DamageFixture f;
  const Controller c = Body();
  for (const AttackCase& a : kAttacks) {
    SCOPED_TRACE(a.state);
    const auto& clip = ClipOf(c, a.state);
    // Asserted, not just expected, because the loop below indexes the events by the length of
    // `phases`.
    ASSERT_EQ(clip.events().size(), a.phases.size());
    for (std::size_t i = 0; i < a.phases.size(); ++i) {
      EXPECT_EQ(clip.events()[i].event.function, a.event);
      EXPECT_EQ(clip.events()[i].event.intParameter, static_cast<int>(i));
      EXPECT_NEAR(clip.events()[i].time, a.phases[i], 1e-6);
    }
    // Phase 3 is what raises the attack's finish flag, so it has to fall inside the clip.
    EXPECT_LT(a.phases.back(), clip.length()) << "the finished phase fires before the clip ends";
    ASSERT_EQ(clip.toggles().size(), 2u);
    EXPECT_EQ(clip.targets()[clip.toggles()[0].target].path, a.box);
    EXPECT_NEAR(clip.toggles()[0].time, a.on, 1e-6);
    EXPECT_NEAR(clip.toggles()[1].time, a.off, 1e-6);

    engine::BoxCollider2D* box = BoxNamed(f, a.box);
    engine::BoxCollider2D* like = BoxNamed(f, a.likeBox);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(like, nullptr);
    EXPECT_EQ(box->gameObject().tag, a.tag);
    // The box is a direct child of the body, which is why the clip's target path above is nothing
    // but the box's name.
    EXPECT_EQ(box->transform().parent(), &f.body->transform());
    EXPECT_FALSE(box->enabled()) << "at rest";
    // Compares the whole world rectangle, so moving or resizing the normal's box without its
    // nunchaku twin fails here.
    EXPECT_EQ(box->WorldBox(), like->WorldBox());
    const auto* clash = box->gameObject().GetComponent<CheckClash>();
    ASSERT_NE(clash, nullptr);
    EXPECT_EQ(clash->type, a.clash);
  }
  // The normals' ground blows clash too: high above the bag's low blows, low under its high ones.
  for (const auto& [name, type] : {std::pair{"HitLP", 2}, {"HitHP", 2}, {"HitHK", 2}, {"HitLK", 1}}) {
    const auto* clash = BoxNamed(f, name)->gameObject().GetComponent<CheckClash>();
    ASSERT_NE(clash, nullptr) << name;
    EXPECT_EQ(clash->type, type) << name;
  }
  // The normal sweep has no clash check, although HitNSD, which shares its reach, has one of type
  // 1.
  EXPECT_EQ(BoxNamed(f, "SweepBox")->gameObject().GetComponent<CheckClash>(), nullptr);
}

TEST(NunchakuDataTest, TheThrowLeavesTheHandsBeforeTheStanceEndsAndTheBlockHoldsTheBlockBox) {
  const Controller c = Body();
  const auto& thrown = ClipOf(c, "P_nThrow");
  ASSERT_EQ(thrown.events().size(), 2u);
  EXPECT_EQ(thrown.events()[0].event.function, "ThrowNunchaku");
  EXPECT_EQ(thrown.events()[1].event.function, "ThrowNunchakuDone");
  EXPECT_LT(thrown.events()[0].time, thrown.events()[1].time);
  EXPECT_LT(thrown.events()[1].time, thrown.length());
  const auto& block = ClipOf(c, "P_nBlock");
  // A single toggle that switches on: nothing within the clip lowers the block again.
  ASSERT_EQ(block.toggles().size(), 1u);
  EXPECT_EQ(block.targets()[block.toggles()[0].target].path, PlayerBoxTag::kBlockBox);
  EXPECT_TRUE(block.toggles()[0].value);
  // The relay's Idle event would set `idling` and clear the running moves, so the stance's idle
  // clip must not carry it.
  EXPECT_TRUE(ClipOf(c, "P_nunchakuIdle").events().empty()) << "the stance is no free idle";
}

// Sweeps the copy's box along each leg in small steps and says which boxes it meets.
TEST(NunchakuDataTest, ThePathCrossesTheBagsUpperBoxOnceThenTheFightersHurtBoxIntoTheFloor) {
  DamageFixture f;
  const engine::BoxCollider2D* top = BoxTagged(f, BagBoxTag::kTopHurtBox);
  const engine::BoxCollider2D* bottom = BoxTagged(f, BagBoxTag::kBottomHurtBox);
  const engine::BoxCollider2D* hands = BoxTagged(f, PlayerBoxTag::kPlayerHurtBoxR);
  const engine::BoxCollider2D* floor = BoxTagged(f, ObstacleTag::kFloorCheck);
  ASSERT_TRUE(top && bottom && hands && floor);
  engine::Object* rig = f.world.Find(SceneName::kCameraDolly);
  ASSERT_NE(rig, nullptr);
  // The floor box hangs on the camera rig, not on the fighter, so moving the rig also moves the
  // place where the throw lands.
  EXPECT_EQ(floor->transform().parent(), &rig->transform());

  constexpr float kHalf = 0.2f;  // the copy's 0.4 x 0.4 box
  const engine::Vec3 feet = f.p->transform().position();
  struct Met {
    bool top = false, bottom = false, hands = false, floor = false;
  };
  std::vector<Met> legs;
  // The path's points are offsets from the fighter's position. Each leg starts where the one
  // before it ended, the first at the spawn point. `at` lives outside the loops because the last
  // check needs the final position.
  engine::Vec3 from = NunchakuFlight::kSpawn;
  engine::Vec3 at = feet + from;
  for (const NunchakuFlight::Leg& leg : NunchakuFlight::Path()) {
    Met met;
    constexpr int kSteps = 200;
    // Both ends are sampled, 201 points in all, so neighbouring legs share their corner. The first
    // leg must therefore end clear of the bag's upper box, or the second would count as touching
    // it too.
    for (int i = 0; i <= kSteps; ++i) {
      at = feet + from + (leg.to - from) * (static_cast<float>(i) / kSteps);
      // The rectangle is given by its corner and size: a copy centred on (1, 1) becomes corner
      // (0.8, 0.8) with sides of 0.4.
      const engine::Rect copy{at.x - kHalf, at.y - kHalf, 2 * kHalf, 2 * kHalf};
      met.top |= copy.Overlaps(top->WorldBox());
      met.bottom |= copy.Overlaps(bottom->WorldBox());
      met.hands |= copy.Overlaps(hands->WorldBox());
      met.floor |= copy.Overlaps(floor->WorldBox());
    }
    legs.push_back(met);
    from = leg.to;
  }
  // Stops here if the path has another number of legs, since the checks below index up to legs[3].
  ASSERT_EQ(legs.size(), 4u);
  EXPECT_TRUE(legs[0].top);
  for (const Met& m : legs) EXPECT_FALSE(m.bottom);
  for (std::size_t i = 1; i < legs.size(); ++i) EXPECT_FALSE(legs[i].top) << "leg " << i;
  EXPECT_FALSE(legs[2].hands || legs[2].floor) << "the way back passes over every box";
  EXPECT_TRUE(legs[3].hands);
  EXPECT_TRUE(legs[3].floor);
  const engine::Rect end{at.x - kHalf, at.y - kHalf, 2 * kHalf, 2 * kHalf};
  EXPECT_TRUE(end.Overlaps(floor->WorldBox())) << "it comes to rest in the floor box";
}

// `from` is an index into the list. Passing the list's size at some moment limits the count to
// calls recorded after it.
int Count(const std::vector<std::string>& calls, std::string_view op, std::size_t from) {
  return DamageFixture::Count(calls, op, from);
}

TEST(NunchakuDataTest, FromItsButtonTheStanceHitsTheBagAndAThrowComesBackIntoTheHands) {
  DamageFixture f;
  Player& p = *f.p;
  // Makes sure that there is a meter to spend. The meter is filled before SpeechBoxes() and the
  // half second, after which the button has to be active.
  if (p.maxNunchakuMeter <= 0) p.maxNunchakuMeter = 100;
  p.nunchakuMeter = p.maxNunchakuMeter;
  const int full = p.nunchakuMeter;
  p.SpeechBoxes();
  f.run.StepSeconds(0.5);
  engine::Object* button = f.world.Find(SceneName::kPowerUp3Btn);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeSelf());
  button->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(p.nunchakuStance);
  f.run.StepSeconds(1.0);
  EXPECT_EQ(f.body->currentStateName(), "P_nunchakuIdle");

  // A light punch: its clip raises HitNLP into the bag's upper box and reports its finish.
  std::size_t bagMark = f.bag->calls.size();
  // Taken once and not renewed before the throw, unlike `bagMark`, so the catch and drop counts
  // further down cover the punch as well.
  const std::size_t mark = p.calls.size();
  p.StartRoutine(p.NunchakuLightPunch());
  f.run.StepFrames(3);
  EXPECT_EQ(f.body->currentStateName(), "P_nLP");
  // Longer than the clip's last phase at 0.40 s, which leaves time for the finish to be reported
  // and the stance's idle to return.
  f.run.StepSeconds(0.6);
  EXPECT_EQ(Count(f.bag->calls, "HurtHigh", bagMark), 1);
  EXPECT_EQ(Count(f.bag->calls, "PlayerAtkTypeDone(3)", bagMark), 1) << "ended by its own clip";
  // The punch costs 10: a meter of 100 is left at 90.
  EXPECT_EQ(p.nunchakuMeter, full - 10);
  EXPECT_EQ(f.body->currentStateName(), "P_nunchakuIdle");

  // The throw: out through the bag, back over it, down into the idle fighter's hands.
  bagMark = f.bag->calls.size();
  p.ThrowNunchaku();
  // The waits add up from the throw: at 0.3 s the copy is in the air, at 0.55 s the stance is
  // over, and at 1.9 s the copy is gone and the stance is back.
  f.run.StepSeconds(0.3);
  ASSERT_NE(f.world.Find("ThrownNunchaku(Clone)"), nullptr);
  f.run.StepSeconds(0.25);
  EXPECT_FALSE(p.nunchakuStance) << "the stance ends as the throw's clip reports";
  EXPECT_EQ(f.body->currentStateName(), "P_RC");
  f.run.StepSeconds(1.35);
  EXPECT_EQ(Count(f.bag->calls, "HurtHigh2", bagMark), 1) << "one hit, on the way out";
  EXPECT_EQ(Count(p.calls, "NunchakuCatch", mark), 1);
  EXPECT_EQ(Count(p.calls, "DroppedNunchaku", mark), 0);
  EXPECT_EQ(f.world.Find("ThrownNunchaku(Clone)"), nullptr);
  EXPECT_TRUE(p.nunchakuStance);
  EXPECT_EQ(p.nunchakuMeter, full - 10) << "the throw and the catch cost nothing";
  EXPECT_EQ(f.body->currentStateName(), "P_nunchakuIdle");
}

}  // namespace
