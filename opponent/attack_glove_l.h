#pragma once
// The left heavy glove: the upper and air parries meet it with a plain parry.
#include "opponent/bag_strike.h"

class AttackGloveL : public BagStrike {
 protected:
  const std::vector<Row>& Rows() const override;
};
