#pragma once
// The left heavy glove thrown hard: the upper parry meets it with a back parry.
#include "opponent/bag_strike.h"

class AttackGloveLH : public BagStrike {
 protected:
  const std::vector<Row>& Rows() const override;
};
