#pragma once
// A dropped item waiting for its tap.
#include <string>
#include <vector>

#include "engine/core/component.h"

class Drop : public engine::Component {
 public:
  void ItemClick();

  std::vector<std::string> calls;
};
