#pragma once
// A tap target on an incoming obstacle or a pickup; its kind decides which fighter command a tap
// on it triggers.
#include <string>
#include <vector>

#include "engine/core/component.h"

class TouchTarget : public engine::Component {
 public:
  void SetType(int kind);

  int typePlank = 0;

  std::vector<std::string> calls;
};
