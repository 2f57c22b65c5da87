#pragma once
// Builds the first two stage slots of a scene at creation, by whether the tutorial is stored as
// running: the tutorial's chicken yard then the sparring hall, otherwise the hall then the garden.
#include "engine/core/component.h"

class LevelInitializer : public engine::Component {
 public:
  void Awake() override;
};
