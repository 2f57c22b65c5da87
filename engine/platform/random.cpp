#include "engine/platform/random.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Every world's generator runs on the same stream; the seed alone picks the sequence.
constexpr std::uint64_t kStream = 0xda3e39cb94b95bdbULL;
// value() uses the top 24 bits: exactly the precision of a float in [0, 1].
constexpr float kUnitSteps = 16777215.0f;  // 2^24 - 1

}  // namespace

Random::Random(std::uint64_t seed) : generator_(seed, kStream) {}

void Random::InitState(std::uint64_t seed) { generator_.Seed(seed, kStream); }

std::uint32_t Random::Bounded(std::uint32_t span) {
  // Lemire's multiply-and-reject: unbiased, and integer only.
  std::uint64_t product = static_cast<std::uint64_t>(generator_.Next()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(generator_.Next()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32u);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  if (!scriptedInts_.empty()) {
    const int v = scriptedInts_.front();
    scriptedInts_.pop_front();
    if (v >= min && v < maxExclusive) return v;
    const int clamped = std::clamp(v, min, maxExclusive - 1);
    Log::Warn("Random: scripted int " + std::to_string(v) + " is outside [" + std::to_string(min) + ", " +
              std::to_string(maxExclusive) + "); using " + std::to_string(clamped));
    return clamped;
  }
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + Bounded(span));
}

float Random::Unit() { return static_cast<float>(generator_.Next() >> 8u) / kUnitSteps; }

float Random::ScriptedFloat(float lo, float hi) {
  const float v = scriptedFloats_.front();
  scriptedFloats_.pop_front();
  if (v >= lo && v <= hi) return v;
  const float clamped = std::isnan(v) ? lo : std::clamp(v, lo, hi);
  Log::Warn("Random: scripted float " + std::to_string(v) + " is outside [" + std::to_string(lo) + ", " +
            std::to_string(hi) + "]; using " + std::to_string(clamped));
  return clamped;
}

float Random::value() { return scriptedFloats_.empty() ? Unit() : ScriptedFloat(0.0f, 1.0f); }

float Random::Range(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) {
    Log::Warn("Random: Range(" + std::to_string(min) + ", " + std::to_string(max) + ") has a non-finite bound");
    return std::isfinite(min) ? min : 0.0f;
  }
  const float lo = std::min(min, max), hi = std::max(min, max);
  if (!scriptedFloats_.empty()) return ScriptedFloat(lo, hi);
  const float t = Unit();
  // Weighted sum rather than min + (max - min) * t: exact at both ends and no overflow of the
  // difference for bounds of opposite sign near the float limits.
  const float v = min * (1.0f - t) + max * t;
  return std::clamp(v, lo, hi);
}

Vec3 Random::ScriptedPoint() {
  Vec3 p;
  for (float* c : {&p.x, &p.y, &p.z}) *c = scriptedFloats_.empty() ? Unit() * 2.0f - 1.0f : ScriptedFloat(-1.0f, 1.0f);
  const float length = p.magnitude();
  if (length <= 1.0f) return p;
  Log::Warn("Random: scripted point lies outside the unit ball; pulled onto its surface");
  return p * (1.0f / length);
}

Vec3 Random::insideUnitSphere() {
  if (!scriptedFloats_.empty()) return ScriptedPoint();
  // Rejection from the cube: uniform in the ball, about two tries on average.
  for (;;) {
    const Vec3 p{Unit() * 2.0f - 1.0f, Unit() * 2.0f - 1.0f, Unit() * 2.0f - 1.0f};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

void Random::ScriptInts(std::initializer_list<int> values) {
  scriptedInts_.insert(scriptedInts_.end(), values.begin(), values.end());
}

void Random::ScriptFloats(std::initializer_list<float> values) {
  scriptedFloats_.insert(scriptedFloats_.end(), values.begin(), values.end());
}

void Random::ClearScript() {
  scriptedInts_.clear();
  scriptedFloats_.clear();
}

}  // namespace engine
