#pragma once
// The low light strike: always the light knock-down.
#include "opponent/bag_strike.h"

class BagLightAttackLow : public BagStrike {
 protected:
  const std::vector<Row>& Rows() const override;
};
