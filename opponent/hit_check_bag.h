#pragma once
// The right-side companion of the bag's strikes; each of its hit-stops counts on its own.
#include "opponent/hit_check_companion.h"

class HitCheckBag : public HitCheckCompanion {
 public:
  HitCheckBag() {
    timeToFreeze1 = 0.00003f;
    timeToFreeze2 = 0.003f;
  }

 protected:
  std::string_view ParryTag() const override;
  std::string_view HurtTag() const override;
  engine::Routine freezeFrame(float t) override;
};
