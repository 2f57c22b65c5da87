#pragma once
// The end screen's best-score line, from slot 0 of the local high-score table.
#include "engine/core/component.h"

class highScoreDisplayEnd : public engine::Component {
 public:
  void Start() override;
};
