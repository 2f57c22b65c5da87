#pragma once
// The right heavy glove: a parry of it is a back parry on the middle zone.
#include "opponent/bag_strike.h"

class AttackGlove : public BagStrike {
 protected:
  const std::vector<Row>& Rows() const override;
};
