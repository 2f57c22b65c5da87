/*
 * Supplies the left glove's table of responses, one row for each fighter box it answers: two parry
 * boxes, the left hurt box and the block box.
 */
#include "opponent/attack_glove_l.h"

#include "common/tags.h"

const std::vector<BagStrike::Row>& AttackGloveL::Rows() const {
  // Built once, at the first call, and static so that the returned reference stays valid. The two
  // parry rows differ only in their box tag.
  static const std::vector<Row> rows = {
      {PlayerBoxTag::kLeftParryBox, {{Act::Off}, {Act::FfmStop, 0.16f}, {Act::ParrySpark, 4.0f}, {Act::Fighter}}, FighterCall::SuccesfullParry, BagCall::None, false, 0.5f},
      {PlayerBoxTag::kAirParryBox, {{Act::Off}, {Act::FfmStop, 0.16f}, {Act::ParrySpark, 4.0f}, {Act::Fighter}}, FighterCall::SuccesfullParry, BagCall::None, false, 0.5f},
      {PlayerBoxTag::kPlayerHurtBoxL, {{Act::Off}, {Act::FxStop, 0.18f}, {Act::Shake}, {Act::KOSeq}, {Act::HitSpark, 4.0f}}, FighterCall::KOHard, BagCall::None, false, 1.0f},
      {PlayerBoxTag::kBlockBox, {{Act::Off}, {Act::Fighter}, {Act::FxStop, 0.1f}, {Act::BlockSpark, 4.0f}}, FighterCall::BlockHeavy, BagCall::None, false, 0.5f},
  };
  return rows;
}
