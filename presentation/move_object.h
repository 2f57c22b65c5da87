#pragma once
// The scripted-movement service: eased moves that callers can wait on. `use` is the scene's single
// instance (see `ObjectPooler` on what that means with two worlds).
#include <string>
#include <vector>

#include "engine/core/component.h"

// How `Translation` reads its value: seconds for the whole move, or units per second.
enum class MoveType { Time = 0, Speed = 1 };

class MoveObject : public engine::Component {
 public:
  static MoveObject* use;

  void Awake() override;
  void OnDestroy() override;

  // The moved transform belongs to a scene object; across waits the body must hold a Ref to that
  // object and stop when it is gone.
  engine::Routine Translation(engine::Transform& target, engine::Vec3 start, engine::Vec3 end, float value,
                              MoveType moveType);

  std::vector<std::string> calls;
};
