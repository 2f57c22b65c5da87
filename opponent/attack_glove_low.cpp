/*
 * Pairs three player boxes, the low parry, the right hurt box and the block, with the steps and
 * calls that answer this glove.
 */
#include "opponent/attack_glove_low.h"

#include "common/tags.h"

const std::vector<BagStrike::Row>& AttackGloveLow::Rows() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::vector<Row> rows = {
      {PlayerBoxTag::kParryLowColl, {{Act::Off}, {Act::FxStop, 0.2f}, {Act::ParrySpark, 2.0f}, {Act::Fighter}}, FighterCall::RealBackParry, BagCall::None, false, 0.5f},
      {PlayerBoxTag::kPlayerHurtBoxR, {{Act::Off}, {Act::FxStop, 0.18f}, {Act::HitSpark, 4.0f}, {Act::Shake}, {Act::KOSeq}}, FighterCall::KOHard, BagCall::None, true, 1.0f},
      {PlayerBoxTag::kBlockBox, {{Act::Off}, {Act::FxStop, 0.1f}, {Act::BlockSpark, 4.0f}, {Act::Fighter}}, FighterCall::BlockHeavy, BagCall::None, false, 0.5f},
  };
  return rows;
}
