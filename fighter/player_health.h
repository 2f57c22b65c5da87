#pragma once
// The fighter's heart display, on "HealthManager". Its drawing comes with the damage intake.
#include <string>
#include <vector>

#include "engine/core/component.h"

class PlayerHealth : public engine::Component {
 public:
  void UpdateHealth(int halfHearts);

  std::vector<std::string> calls;
};
