#pragma once
// The left-side companion of the bag's strikes. Its hit-stops share one counter, so a new one
// started while another runs restarts the count for both.
#include "opponent/hit_check_companion.h"

class HitCheckBagL : public HitCheckCompanion {
 public:
  HitCheckBagL() { timeToFreeze1 = 0.3f; }

  float waitCounter = 0;

 protected:
  std::string_view ParryTag() const override;
  std::string_view HurtTag() const override;
  engine::Routine freezeFrame(float t) override;
};
