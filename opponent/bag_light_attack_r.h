#pragma once
// The left-side light strike: its parry makes the bag reel right, and its hit shows no spark.
#include "opponent/bag_strike.h"

class BagLightAttackR : public BagStrike {
 protected:
  const std::vector<Row>& Rows() const override;
};
