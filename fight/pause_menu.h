#pragma once
// The pause screen; it needs to know whether a belt exam runs to offer the right restart.
#include "engine/core/component.h"

class PauseMenu : public engine::Component {
 public:
  bool duringExam = false;
};
