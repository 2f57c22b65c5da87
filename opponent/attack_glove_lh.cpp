/*
 * Pairs four player boxes with the steps, the fighter call and the closing values that answer this
 * glove.
 */
#include "opponent/attack_glove_lh.h"

#include "common/tags.h"

const std::vector<BagStrike::Row>& AttackGloveLH::Rows() const {
  // Built on the first call and then shared by every glove of this class, so the returned
  // reference outlives the call. Only the hurt box row has Shake and KOSeq.
  static const std::vector<Row> rows = {
      {PlayerBoxTag::kLeftParryBox, {{Act::Off}, {Act::FxStop, 0.2f}, {Act::ParrySpark, 1.0f}, {Act::Fighter}}, FighterCall::RealBackParry, BagCall::None, false, 0.5f},
      {PlayerBoxTag::kAirParryBox, {{Act::Off}, {Act::FxStop, 0.18f}, {Act::ParrySpark, 4.0f}, {Act::Fighter}}, FighterCall::SuccesfullParry, BagCall::None, false, 0.5f},
      {PlayerBoxTag::kPlayerHurtBoxL, {{Act::Off}, {Act::FxStop, 0.18f}, {Act::HitSpark, 4.0f}, {Act::Shake}, {Act::KOSeq}}, FighterCall::KOHard, BagCall::None, true, 1.0f},
      {PlayerBoxTag::kBlockBox, {{Act::Off}, {Act::FxStop, 0.1f}, {Act::BlockSpark, 4.0f}, {Act::Fighter}}, FighterCall::BlockHeavy, BagCall::None, false, 0.5f},
  };
  return rows;
}
