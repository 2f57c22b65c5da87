#pragma once
// Developer test of the weighted pick: on release of Z (developer builds) one pick over the test
// weights goes to the log.
#include <vector>

#include "engine/core/component.h"

class RandomProb : public engine::Component {
 public:
  void Update() override;
  // The index of the chosen weight, as a float; -1 for an empty list.
  float Choose(const std::vector<float>& probabilty);
  void Method();

  float total = 0;
};
