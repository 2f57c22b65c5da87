#pragma once
// The tutorial director; the HUD hub makes it for the tutorial and relays every action report to
// it. Its fifteen steps land with the tutorial itself; until then it records what reaches it.
#include <string>
#include <vector>

#include "engine/core/component.h"

class TutorialManager : public engine::Component {
 public:
  // A report of the fighter's action (a TutorialAction code), after the hub's own handling.
  void PlayerActionDone(int action);
  // Report 10: the be-water stance was switched on.
  void ActivatedWater();

  std::vector<std::string> calls;
};
