#pragma once
// Rotations as unit quaternions, for blending turns; transforms themselves keep Euler angles
// (degrees, applied Z, then X, then Y), and these convert both ways in that order.
#include "engine/core/math.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion Euler(Vec3 degrees);
  // Euler angles in degrees, each in [0, 360).
  Vec3 eulerAngles() const;
  Quaternion operator*(const Quaternion& o) const;
  // The spherical blend along the shorter arc; t is clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
};

}  // namespace engine
