/*
 * Builds rotations from Euler angles, combines them, converts them back and blends between two. In
 * a product the right-hand rotation is applied first, and Euler and eulerAngles rely on the same
 * Z, X, Y order, so changing one means changing the other. The formulas expect unit quaternions.
 */
#include "engine/core/quaternion.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

Quaternion Axis(float ax, float ay, float az, float degrees) {
  // A quaternion holds half the turning angle; the axis passed in must have length 1.
  const float h = degrees * kDegToRad * 0.5f;
  const float s = std::sin(h);
  return {ax * s, ay * s, az * s, std::cos(h)};
}

float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  // fmod keeps the sign, so -90 becomes 270. A tiny negative can round up to exactly 360 here,
  // which the next line folds to 0.
  if (d < 0) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}
}  // namespace

Quaternion Quaternion::Euler(Vec3 d) {
  // Z first, then X, then Y: the product reads right to left.
  return Axis(0, 1, 0, d.y) * (Axis(1, 0, 0, d.x) * Axis(0, 0, 1, d.z));
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quaternion::eulerAngles() const {
  // Rotation matrix entries needed by the Z-X-Y decomposition.
  const float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
  const float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
  const float m12 = 2 * (y * z - w * x);
  const float m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
  // Rounding can push the value slightly past 1, where asin would give NaN.
  const float sx = Clamp(-m12, -1.0f, 1.0f);
  Vec3 e;
  // asin covers only -90 to 90, so angles may return in another form: (120, 0, 0) comes back as
  // about (60, 180, 180), the same rotation.
  e.x = std::asin(sx) * kRadToDeg;
  if (std::fabs(sx) > 0.99999f) {
    // Looking straight up or down: Y and Z turn about the same axis; give it all to Y.
    e.y = std::atan2(-m20, m00) * kRadToDeg;
    e.z = 0;
  } else {
    e.y = std::atan2(m02, m22) * kRadToDeg;
    e.z = std::atan2(m10, m11) * kRadToDeg;
  }
  return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Clamp01(t);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negation are the same rotation; flipping one selects the shorter arc.
  if (dot < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  float wa = 1 - t, wb = t;
  // For nearly equal rotations the sine approaches zero, so the linear weights stay in place of
  // the division; normalising below restores unit length.
  if (dot < 0.9995f) {
    const float theta = std::acos(Clamp(dot, -1.0f, 1.0f));
    const float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  Quaternion r{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
  const float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  if (n > 0) r = {r.x / n, r.y / n, r.z / n, r.w / n};
  return r;
}

}  // namespace engine
