#pragma once
// The second hit-stop service, beside `FXManager` on the object "FXManager". It keeps its own busy
// mark, so one of its hit-stops may overlap one of FXManager's; whichever ends first writes 1.
#include <string>
#include <vector>

#include "engine/core/component.h"

class FreezeFrameManager : public engine::Component {
 public:
  // Freezes game time for `timeToFreeze` s of real time; dropped while one of its own runs.
  void FreezeFrame(float timeToFreeze);

  bool duringFreeze = false;

  std::vector<std::string> calls;

 private:
};
