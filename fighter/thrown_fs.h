#pragma once
// A fight stick standing on a scene template that drifts right from where it starts; its clip can
// send it back to the start to drift again.
#include "engine/core/component.h"
#include "engine/core/math.h"

class ThrownFS : public engine::Component {
 public:
  void Start() override;
  void MoveLeft();

 private:
  void MoveObj();

  engine::Vec3 startPos;
  float speed = 10;
  float timeToMoveObj = 10;
  float delta = 1.5f;
};
