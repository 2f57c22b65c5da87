#pragma once
// The finisher timing slider on "ActiveBusass". Its tap box is child 1, enabled only while the
// dial runs; the grading comes with the finisher.
#include <string>
#include <vector>

#include "engine/core/component.h"

class ActiveBusass : public engine::Component {
 public:
  void GetPress();
  // Stand-in until the slider is built: records the switch of the tap zone.
  void TurnColliderOn(bool turnTo);

  std::vector<std::string> calls;
};
