#pragma once
// The scripted-movement service: eased moves that callers can wait on. `use` is the scene's single
// instance (see `ObjectPooler` on what that means with two worlds).
//
// A move that cannot be timed (a value of 0 or less, two equal points, a rate that is not a finite
// number) puts the transform on its end point in its first step and ends at the next resume, so a
// caller waiting on it is never held and no position becomes NaN.
#include <string>
#include <vector>

#include "engine/core/component.h"

// How `Translation` reads its value: seconds for the whole move, or units per second.
enum class MoveType { Time = 0, Speed = 1 };

class MoveObject : public engine::Component {
 public:
  static MoveObject* use;
  // Null once the instance is gone, also when its world went without unloading its scenes.
  static MoveObject* Use() { return live_.get(); }

  void Awake() override;
  void OnDestroy() override;

  // Only the transform's object is kept across waits (as a Ref); the move stops when it is gone.
  engine::Routine Translation(engine::Transform& target, engine::Vec3 start, engine::Vec3 end, float value,
                              MoveType moveType);
  // A move by `offset` from where the transform stands at the call.
  engine::Routine Translation(engine::Transform& target, engine::Vec3 offset, float value, MoveType moveType);
  engine::Routine TranslateTo(engine::Transform& target, engine::Vec3 end, float value, MoveType moveType);
  // Turns the transform by the Euler angles `degrees` over `time` seconds, blending the two
  // rotations spherically. A time of 0 or less turns it at once, as an untimed move lands.
  engine::Routine Rotation(engine::Transform& thisTransform, engine::Vec3 degrees, float time);

  std::vector<std::string> calls;

 private:
  static engine::Ref<MoveObject> live_;
};
