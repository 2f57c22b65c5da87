#pragma once
// One ball of the heavy-charge display. Its fill comes with the heavy charge.
#include <string>
#include <vector>

#include "engine/core/component.h"

class ChargeBall : public engine::Component {
 public:
  void ResetBall();

  std::vector<std::string> calls;
};
