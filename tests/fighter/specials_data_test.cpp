// The shipped data behind the specials and meter moves: the three controllers' one graph, the
// clips' events against the relay, the keyed boxes with their tags and reach, and the scene parts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/bag_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/fb_tell_collider.h"
#include "fighter/fight_stick_thrown.h"
#include "fighter/fireball.h"
#include "fighter/player.h"
#include "fighter/player_anim_events.h"
#include "fighter/throw_fs_anim_event.h"
#include "fighter/thrown_object.h"
#include "presentation/destroyer.h"
#include "presentation/fx_manager.h"
#include "tests/fighter/specials_fixture.h"

namespace {
using Controller = std::shared_ptr<const engine::AnimatorController>;

// The part name goes between "anim/fighter_" and ".json", so "body" loads anim/fighter_body.json.
// Callers dereference the result without checking it, so each named file has to load for the tests
// to mean anything.
Controller Load(const char* part) { return engine::AnimatorController::Load(std::string("anim/fighter_") + part + ".json"); }

// Both the graph test and the event test walk this list, so a special state left out of it escapes
// their per-state checks. Each name must exist in the body controller, because the body's lookup
// is dereferenced without a check there.
const char* const kSpecialStates[] = {
    "P_instantDP", "P_VashkoP", "P_LP_T",      "P_grab620", "P_grabThrow",   "P_windmill", "P_windmillSu",
    "P_twistDodge", "P_twistKick", "P_twistSweep", "P_risingP", "P_stunAtk", "P_catch",    "P_ballThrow",
    "P_catchNThrow", "P_bullehPa", "P_RC",       "P_super",    "P_demon"};

// The body serves as the reference and the head and belt are held against it. States are matched
// by name, since each controller looks up its own index and the order may differ. Event names and
// times are not compared, only how many events a clip has.
TEST(SpecialsDataTest, TheThreeControllersShareTheSpecialsGraph) {
  const Controller body = Load("body");
  for (const char* part : {"head", "belt"}) {
    const Controller other = Load(part);
    ASSERT_EQ(other->states().size(), body->states().size()) << part;
    // Only the number of transitions is compared. A transition with another target or condition in
    // one controller would pass here.
    ASSERT_EQ(other->transitions().size(), body->transitions().size()) << part;
    for (const char* state : kSpecialStates) {
      // This has to be an ASSERT: the optional is dereferenced two lines further down, and an
      // absent state would make that undefined behaviour.
      ASSERT_TRUE(other->FindState(state).has_value()) << part << " " << state;
      const auto& a = body->clipOf(body->states()[*body->FindState(state)]);
      const auto& b = other->clipOf(other->states()[*other->FindState(state)]);
      // A longer or shorter clip would let one part of the fighter leave the state's picture at
      // another moment than the body does.
      EXPECT_DOUBLE_EQ(a.length(), b.length()) << part << " " << state;
      ASSERT_EQ(a.events().size(), b.events().size()) << part << " " << state;
      EXPECT_TRUE(b.toggles().empty()) << "boxes are keyed on the body only: " << part << " " << state;
    }
  }
}

// Each keyed event is offered to the relay's own filter, so a misspelt function name in the data
// fails here, with its state named, and not as a move that silently lacks a step.
TEST(SpecialsDataTest, EveryEventOfTheSpecialsIsOneTheRelayTakes) {
  const Controller body = Load("body");
  for (const char* state : kSpecialStates) {
    const auto& clip = body->clipOf(body->states()[*body->FindState(state)]);
    for (const auto& keyed : clip.events()) {
      // The phase stays empty unless the event carries an int, so the relay can tell an event
      // without a number from one with the number 0. The failure message prints "-" for the empty
      // case.
      std::optional<int> phase;
      if (keyed.event.arg == engine::AnimationEvent::Arg::Int) phase = keyed.event.intParameter;
      EXPECT_TRUE(PlayerAnimEvents::Accepts(keyed.event.function, phase))
          << state << ": " << keyed.event.function << " " << (phase ? std::to_string(*phase) : "-");
      // The bound is strict: in a clip 0.5 long, a key at 0.49 passes and one at 0.5 fails.
      EXPECT_LT(keyed.time, clip.length()) << state;
    }
  }
  // The assist has its own controller and its own relay component, so its one event is checked by
  // name and not through the fighter's filter.
  const Controller assist = engine::AnimatorController::Load("anim/fighter_assist.json");
  const auto& throwFS = assist->clipOf(assist->states()[*assist->FindState("A_throwFS")]);
  ASSERT_EQ(throwFS.events().size(), 1u);
  EXPECT_EQ(throwFS.events()[0].event.function, "SpawnFightStick");
}

// In fighter-relative world units at the stand spot (the body's units doubled): the bag's hurt
// boxes are split at y 3.58 and start at x 2.02.
TEST(SpecialsDataTest, EachSpecialBoxReachesTheHurtBoxItIsMeantFor) {
  DamageFixture f(AllSkills());
  // The boxes store offset and size in the body's local units, while the two hurt boxes below are
  // in world units. Without the factor of 2 the overlaps would compare different scales.
  constexpr float kRootScale = 2;
  // A Rect is given as left, lower edge, width and height. The top box therefore spans y 3.58 to
  // 7.58 and the bottom one -0.02 to 3.58, both over x 2.02 to 4.02.
  const engine::Rect top{2.02f, 3.58f, 2.0f, 4.0f};
  const engine::Rect bottom{2.02f, -0.02f, 2.0f, 3.6f};
  struct Row {
    const char* box;
    std::string_view tag;
    // These are exact expectations, not minimums: a false here demands that the box misses that
    // hurt box.
    bool top, bottom;
  };
  const Row rows[] = {{"HitUpper", PlayerAttackTag::kHeavyUP, true, true},
                      {"HitAir", PlayerAttackTag::kAirPunch, true, true},
                      {"HitGrab", PlayerAttackTag::kGrab620, true, true},
                      {"HitWindmill", PlayerAttackTag::kHeavy, true, false},
                      {"HitTwistKick", PlayerAttackTag::kTwistHitBox, false, true},
                      {"HitTwistSweep", PlayerAttackTag::kSweep, false, true},
                      {"HitStun", PlayerAttackTag::k1InchPunch, true, false},
                      {"HitSuperBreak", PlayerAttackTag::kGuardBreakHitBox, true, false},
                      {"HitSuperFinish", PlayerAttackTag::kHeavy2, true, false}};
  engine::Transform& body = f.body->gameObject().transform();
  for (const Row& row : rows) {
    engine::Transform* child = body.Find(row.box);
    ASSERT_NE(child, nullptr) << row.box;
    EXPECT_EQ(child->gameObject().tag, row.tag) << row.box;
    const auto* box = child->gameObject().GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr) << row.box;
    // The boxes rest switched off and the body's clips key them on. One left on in the scene could
    // hit without a move being played.
    EXPECT_FALSE(box->enabled()) << row.box;
    // This turns a centre and a size into a corner and a size. With offset 1.5 and size 1 on an
    // axis, the edge is (1.5 - 0.5) * 2 = 2 and the extent 2. The child's own position and scale
    // are not read, so the sum holds only while the child sits unmoved and unscaled under the
    // body.
    const engine::Rect r{(box->offset.x - box->size.x / 2) * kRootScale, (box->offset.y - box->size.y / 2) * kRootScale,
                         box->size.x * kRootScale, box->size.y * kRootScale};
    EXPECT_EQ(r.Overlaps(top), row.top) << row.box;
    EXPECT_EQ(r.Overlaps(bottom), row.bottom) << row.box;
  }
}

TEST(SpecialsDataTest, TheSceneCarriesTheSpecialsParts) {
  DamageFixture f(AllSkills());
  ASSERT_TRUE(f.p->throwableObj);
  // Index 4 is the highest sprite the catch and the thrown types use, so five entries are the
  // least that will do.
  EXPECT_GE(f.p->throwableSprites.size(), 5u);
  for (const auto& sprite : f.p->throwableSprites) EXPECT_TRUE(sprite);
  ASSERT_TRUE(f.p->waterGlowSpr);
  EXPECT_EQ(f.p->waterGlowSpr->transform().parent(), &f.p->transform());
  // The glow is hidden through its renderer while the freeze effect below is hidden as a whole
  // object, which is why the two are asked through different flags.
  EXPECT_FALSE(f.p->waterGlowSpr->enabled());
  ASSERT_TRUE(f.p->freezeFX);
  EXPECT_EQ(f.p->freezeFX->transform().parent(), &f.p->transform());
  EXPECT_FALSE(f.p->freezeFX->activeSelf());
  EXPECT_TRUE(f.p->fireBall.valid());
  EXPECT_TRUE(f.p->fightStickPref.valid());
  EXPECT_EQ(f.p->fightStickPref.name, "ThrownFightStick");
  EXPECT_TRUE(f.p->freezeFXPrefab.valid());
  engine::Object* assist = f.world.Find(SceneName::kAssist);
  ASSERT_NE(assist, nullptr);
  auto* relay = assist->GetComponent<ThrowFSAnimEvent>();
  ASSERT_NE(relay, nullptr);
  // The assist's throw event reaches the fighter through this reference, so it must point at the
  // same fighter the scene uses.
  EXPECT_EQ(relay->player.get(), f.p);
}

// A projectile flies level, so what it can reach is its box's height band carried to the bag.
struct Reach {
  bool top, bottom;
};
// The box is centred on the top hurt box in x and keeps its own height, so only the height band
// decides the result. Both tagged bag boxes must exist, as neither lookup is checked here.
Reach ReachOnTheBag(const DamageFixture& f, const engine::BoxCollider2D& box) {
  const auto* top = f.world.FindWithTag(BagBoxTag::kTopHurtBox)->GetComponent<engine::BoxCollider2D>();
  const auto* bottom = f.world.FindWithTag(BagBoxTag::kBottomHurtBox)->GetComponent<engine::BoxCollider2D>();
  engine::Rect r = box.WorldBox();
  const engine::Rect t = top->WorldBox();
  // For a hurt box at x 2.02 with width 2 and a projectile 1 wide, this gives 2.02 + 1 - 0.5 =
  // 2.52.
  r.x = t.x + t.width / 2 - r.width / 2;
  return {r.Overlaps(t), r.Overlaps(bottom->WorldBox())};
}

TEST(SpecialsDataTest, EachFlyingTemplateCarriesItsPartsAndMeetsOnlyTheBagsTopHurtBox) {
  DamageFixture f(AllSkills());
  ASSERT_NE(f.world.FindWithTag(BagBoxTag::kTopHurtBox), nullptr);
  ASSERT_NE(f.world.FindWithTag(BagBoxTag::kBottomHurtBox), nullptr);
  struct Row {
    const engine::Prefab* prefab;
    const char* name;
    const char* controller;
    std::string_view tag;
    int typeFB;  // 0: the stick
  };
  const Row rows[] = {{&f.p->fireBall, "Fireball", "fireball.json", PlayerAttackTag::kHeavy, 1},
                      {&f.p->fireBallRB, "FireballRB", "fireball.json", PlayerAttackTag::kHeavy, 2},
                      {&f.p->fightStickPref, "ThrownFightStick", "thrown_stick.json", PlayerAttackTag::kHP, 0}};
  // The spawn height decides which hurt box is met, so the copies start from the same offset at
  // which the meter fireball appears in play.
  const engine::Vec3 spawn = f.p->currentPosition + engine::Vec3{-0.4f, 2, 0};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.prefab->name, row.name);
    engine::Object* copy = f.world.Instantiate(*row.prefab, spawn);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<engine::SpriteRenderer>(), nullptr);
    const auto* animator = copy->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->controller());
    // Shared pointers compare by address, so this also relies on Load handing out the same object
    // for a path that is already loaded.
    EXPECT_EQ(animator->controller(), engine::AnimatorController::Load(std::string("anim/") + row.controller));
    const auto* destroyer = copy->GetComponent<Destroyer>();
    ASSERT_NE(destroyer, nullptr);
    EXPECT_FLOAT_EQ(destroyer->timeToDestroy, 5);
    if (row.typeFB != 0) {
      ASSERT_NE(copy->GetComponent<Fireball>(), nullptr);
      EXPECT_EQ(copy->GetComponent<Fireball>()->typeFB, row.typeFB);
      EXPECT_NE(copy->GetComponent<FBTellCollider>(), nullptr);
    } else {
      EXPECT_NE(copy->GetComponent<FightStickThrown>(), nullptr);
    }
    const auto* box = copy->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(copy->tag, row.tag);
    EXPECT_FALSE(box->enabled()) << "the spawn clip switches it on";
    // No frame has run since the copy was made, so the box is measured at the spawn point and
    // while still off.
    const Reach reach = ReachOnTheBag(f, *box);
    EXPECT_TRUE(reach.top);
    EXPECT_FALSE(reach.bottom);
    f.world.Destroy(*copy);
    // A frame runs after Destroy before the next copy is made. In the loop further down this
    // matters more, as the copy is found by name and a leftover would be taken for the new one.
    f.run.StepFrame();
  }

  // The thrown object, placed by the effects service as each caller types it.
  auto* fx = f.world.FindObjectOfType<FXManager>();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->throwableGO.name, "throwableGO");
  for (int type = 1; type <= 4; ++type) {
    SCOPED_TRACE(type);
    fx->ThrowObj(type);
    f.run.StepFrame();  // its start: the turn, the picture and the tag
    engine::Object* copy = f.world.Find("throwableGO(Clone)");
    ASSERT_NE(copy, nullptr);
    auto* thrown = copy->GetComponent<ThrownObject>();
    ASSERT_NE(thrown, nullptr);
    ASSERT_EQ(thrown->sprites.size(), 5u);
    // The type is used directly as the sprite index, so type 1 shows sprite 1 and entry 0 is not
    // reached by this loop.
    EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sprite, thrown->sprites[static_cast<std::size_t>(type)]);
    // GetChild(0) on the next line needs at least one child, hence the ASSERT.
    ASSERT_GT(copy->transform().childCount(), 0);
    engine::Object& hit = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(hit.name, "HitBox");
    const auto* box = hit.GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(box->offset, (engine::Vec2{0, 0})) << "the root's turn would swing an offset";
    const Reach reach = ReachOnTheBag(f, *box);
    EXPECT_TRUE(reach.top);
    EXPECT_EQ(reach.bottom, type == 4) << "the ball, thrown lower, meets both; only the upper box answers it";
    const auto* animator = copy->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller(), engine::AnimatorController::Load("anim/thrown_object.json"));
    f.world.Destroy(*copy);
    f.run.StepFrame();
  }
}

}  // namespace
