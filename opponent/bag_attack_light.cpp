/*
 * Arms the strike's box for a fifth of a second at a time and supplies the table of what follows
 * when it meets a fighter box. InstantiateCollider opens the window and schedules TurnColliderOFF
 * to close it, while Rows pairs box tags with acts and calls.
 */
#include "opponent/bag_attack_light.h"

#include "common/tags.h"
#include "engine/physics/box_collider_2d.h"

namespace {
constexpr float kArmedFor = 0.2f;  // s the box is live after each arming
}

void BagAttackLight::Awake() {
  BagStrike::Awake();
  KO = false;
}

void BagAttackLight::InstantiateCollider() {
  if (thisCollider) thisCollider->SetEnabled(true);
  Invoke(
      "TurnColliderOFF", [this] { TurnColliderOFF(); }, kArmedFor);
}

void BagAttackLight::TurnColliderOFF() {
  if (thisCollider) thisCollider->SetEnabled(false);
}

const std::vector<BagStrike::Row>& BagAttackLight::Rows() const {
  // Static, so the table is built once on the first call and the returned reference stays good for
  // every instance.
  static const std::vector<Row> rows = {
      {PlayerBoxTag::kRightParryBox,
       {{Act::LogParried}, {Act::Off}, {Act::ParrySparkPlain}, {Act::Fighter}, {Act::FfmStop, 0.16f}, {Act::BagCall}},
       FighterCall::SuccesfullParry, BagCall::LeftParryd, false, -1},
      {PlayerBoxTag::kPlayerHurtBoxR,
       {{Act::Off}, {Act::FxStop, 0.18f}, {Act::HitSpark, 4.0f}, {Act::Shake}, {Act::KOSeq}},
       FighterCall::KOByDifficulty, BagCall::None, false, -1},
      {PlayerBoxTag::kBlockBox, {{Act::Off}, {Act::FxStop, 0.1f}, {Act::BlockSpark, 4.0f}, {Act::Fighter}},
       FighterCall::BlockLight, BagCall::None, false, -1},
  };
  return rows;
}
