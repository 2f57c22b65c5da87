#pragma once
// The low heavy glove: only the low parry meets it; the air parry does not.
#include "opponent/bag_strike.h"

class AttackGloveLow : public BagStrike {
 public:
  AttackGloveLow() { amplitudeKO = 0.14f; }

 protected:
  const std::vector<Row>& Rows() const override;
};
