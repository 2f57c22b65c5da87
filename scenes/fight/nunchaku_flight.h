#pragma once
// The thrown nunchaku's path: out through the bag's upper body, up and back over every box, then
// down through the fighter's hurt box into the floor. Straight legs on scaled time, so a freeze
// holds it in the air with everything else.
#include <span>

#include "engine/core/component.h"
#include "engine/core/math.h"

class NunchakuFlight : public engine::Component {
 public:
  struct Leg {
    engine::Vec3 to;  // in the fighter's frame at the throw
    float seconds;
  };
  static std::span<const Leg> Path();
  // Where the copy starts, in the same frame: the throw's hand.
  static constexpr engine::Vec3 kSpawn{1.5f, 4.5f, 0};

  void Start() override;
  void Update() override;

 private:
  engine::Vec3 origin_;  // the fighter's point at the throw
  float elapsed_ = 0;
  bool landed_ = false;
};
