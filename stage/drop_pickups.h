#pragma once
// The pickup under a stick's tap target.
#include <string>
#include <vector>

#include "engine/core/component.h"

class DropPickups : public engine::Component {
 public:
  engine::Routine PickupStick();

  std::vector<std::string> calls;
};
