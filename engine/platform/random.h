#pragma once
// The world's random numbers: one seedable generator, mapped to ranges by our own integer and
// single-precision code (never the standard distributions, whose output differs between
// libraries), so a seed gives the same draws on every platform.
//
// Tests can script the next results: scripted ints and floats are used, in order, before the
// generator is asked. A scripted value outside the asked range is clamped into it (logged).
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "engine/core/math.h"
#include "engine/platform/pcg32.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed);
  // Restarts the generator; scripted values still pending stay queued.
  void InitState(std::uint64_t seed);

  // An int in [min, maxExclusive). When maxExclusive <= min it returns min and draws nothing.
  int Range(int min, int maxExclusive);
  // A float in [min, max], both ends included; the bounds may come in either order.
  // A non-finite bound is logged and min (or 0) returned.
  float Range(float min, float max);
  // A float in [0, 1], both ends included.
  float value();
  // A point in the ball of radius 1 (uniform).
  Vec3 insideUnitSphere();

  // The next int results (of Range(int, int)).
  void ScriptInts(std::initializer_list<int> values);
  // The next float results (of value() and Range(float, float); insideUnitSphere takes one per
  // coordinate, each in [-1, 1], and pulls a point outside the ball back onto its surface).
  void ScriptFloats(std::initializer_list<float> values);
  void ClearScript();
  std::size_t scriptedIntsLeft() const { return scriptedInts_.size(); }
  std::size_t scriptedFloatsLeft() const { return scriptedFloats_.size(); }

 private:
  std::uint32_t Bounded(std::uint32_t span);
  float Unit();
  float ScriptedFloat(float lo, float hi);
  Vec3 ScriptedPoint();

  Pcg32 generator_;
  std::deque<int> scriptedInts_;
  std::deque<float> scriptedFloats_;
};

}  // namespace engine
