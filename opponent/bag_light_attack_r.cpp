/*
 * Supplies the table behind BagLightAttackR: each row ties one player box tag to its ordered
 * steps, then to the fighter and bag calls those steps use.
 */
#include "opponent/bag_light_attack_r.h"

#include "common/tags.h"

const std::vector<BagStrike::Row>& BagLightAttackR::Rows() const {
  // Built once, so the returned reference stays valid.
  static const std::vector<Row> rows = {
      {PlayerBoxTag::kLeftParryBox, {{Act::Off}, {Act::FfmStop, 0.16f}, {Act::Fighter}, {Act::BagCall}, {Act::ParrySparkPlain}}, FighterCall::SuccesfullParry, BagCall::RightParryd, false, 0.5f},
      {PlayerBoxTag::kPlayerHurtBoxL, {{Act::Off}, {Act::FfmStop, 0.18f}, {Act::Shake}, {Act::KOSeq}}, FighterCall::KOByDifficulty, BagCall::None, false, 1.0f},
      {PlayerBoxTag::kBlockBox, {{Act::Off}, {Act::FxStop, 0.1f}, {Act::Fighter}, {Act::BlockSpark, 4.0f}}, FighterCall::BlockLight, BagCall::None, false, 0.5f},
  };
  return rows;
}
