#pragma once
// The second hit-stop service, beside `FXManager` on the object "FXManager".
#include <string>
#include <vector>

#include "engine/core/component.h"

class FreezeFrameManager : public engine::Component {
 public:
  void FreezeFrame(float timeToFreeze);

  std::vector<std::string> calls;
};
