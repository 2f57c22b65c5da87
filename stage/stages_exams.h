#pragma once
// Builds the board-breaking exam's two stage slots at creation: the firefly pond, then the garden.
#include "engine/core/component.h"

class StagesExams : public engine::Component {
 public:
  void Awake() override;
};
