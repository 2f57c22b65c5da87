#pragma once
// A single shadow that follows the x of the object named in `objectToFollow`, keeping its own
// height and depth.
#include <string>

#include "engine/core/component.h"

class Shadow : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  std::string objectToFollow;
  engine::Ref<engine::Object> gO;
};
