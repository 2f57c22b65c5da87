// The shipped data behind the specials and meter moves: the three controllers' one graph, the
// clips' events against the relay, the keyed boxes with their tags and reach, and the scene parts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/player.h"
#include "fighter/player_anim_events.h"
#include "fighter/throw_fs_anim_event.h"
#include "tests/fighter/specials_fixture.h"

namespace {
using Controller = std::shared_ptr<const engine::AnimatorController>;

Controller Load(const char* part) { return engine::AnimatorController::Load(std::string("anim/fighter_") + part + ".json"); }

const char* const kSpecialStates[] = {
    "P_instantDP", "P_VashkoP", "P_LP_T",      "P_grab620", "P_grabThrow",   "P_windmill", "P_windmillSu",
    "P_twistDodge", "P_twistKick", "P_twistSweep", "P_risingP", "P_stunAtk", "P_catch",    "P_ballThrow",
    "P_catchNThrow", "P_bullehPa", "P_RC",       "P_super",    "P_demon"};

TEST(SpecialsDataTest, TheThreeControllersShareTheSpecialsGraph) {
  const Controller body = Load("body");
  for (const char* part : {"head", "belt"}) {
    const Controller other = Load(part);
    ASSERT_EQ(other->states().size(), body->states().size()) << part;
    ASSERT_EQ(other->transitions().size(), body->transitions().size()) << part;
    for (const char* state : kSpecialStates) {
      ASSERT_TRUE(other->FindState(state).has_value()) << part << " " << state;
      const auto& a = body->clipOf(body->states()[*body->FindState(state)]);
      const auto& b = other->clipOf(other->states()[*other->FindState(state)]);
      EXPECT_DOUBLE_EQ(a.length(), b.length()) << part << " " << state;
      ASSERT_EQ(a.events().size(), b.events().size()) << part << " " << state;
      EXPECT_TRUE(b.toggles().empty()) << "boxes are keyed on the body only: " << part << " " << state;
    }
  }
}

TEST(SpecialsDataTest, EveryEventOfTheSpecialsIsOneTheRelayTakes) {
  const Controller body = Load("body");
  for (const char* state : kSpecialStates) {
    const auto& clip = body->clipOf(body->states()[*body->FindState(state)]);
    for (const auto& keyed : clip.events()) {
      std::optional<int> phase;
      if (keyed.event.arg == engine::AnimationEvent::Arg::Int) phase = keyed.event.intParameter;
      EXPECT_TRUE(PlayerAnimEvents::Accepts(keyed.event.function, phase))
          << state << ": " << keyed.event.function << " " << (phase ? std::to_string(*phase) : "-");
      EXPECT_LT(keyed.time, clip.length()) << state;
    }
  }
  const Controller assist = engine::AnimatorController::Load("anim/fighter_assist.json");
  const auto& throwFS = assist->clipOf(assist->states()[*assist->FindState("A_throwFS")]);
  ASSERT_EQ(throwFS.events().size(), 1u);
  EXPECT_EQ(throwFS.events()[0].event.function, "SpawnFightStick");
}

// In fighter-relative world units at the stand spot (the body's units doubled): the bag's hurt
// boxes are split at y 3.58 and start at x 2.02.
TEST(SpecialsDataTest, EachSpecialBoxReachesTheHurtBoxItIsMeantFor) {
  DamageFixture f(AllSkills());
  constexpr float kRootScale = 2;
  const engine::Rect top{2.02f, 3.58f, 2.0f, 4.0f};
  const engine::Rect bottom{2.02f, -0.02f, 2.0f, 3.6f};
  struct Row {
    const char* box;
    std::string_view tag;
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
    EXPECT_FALSE(box->enabled()) << row.box;
    const engine::Rect r{(box->offset.x - box->size.x / 2) * kRootScale, (box->offset.y - box->size.y / 2) * kRootScale,
                         box->size.x * kRootScale, box->size.y * kRootScale};
    EXPECT_EQ(r.Overlaps(top), row.top) << row.box;
    EXPECT_EQ(r.Overlaps(bottom), row.bottom) << row.box;
  }
}

TEST(SpecialsDataTest, TheSceneCarriesTheSpecialsParts) {
  DamageFixture f(AllSkills());
  ASSERT_TRUE(f.p->throwableObj);
  EXPECT_GE(f.p->throwableSprites.size(), 5u);
  for (const auto& sprite : f.p->throwableSprites) EXPECT_TRUE(sprite);
  ASSERT_TRUE(f.p->waterGlowSpr);
  EXPECT_EQ(f.p->waterGlowSpr->transform().parent(), &f.p->transform());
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
  EXPECT_EQ(relay->player.get(), f.p);
}

}  // namespace
