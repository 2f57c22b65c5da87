#include "fight/stat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace {
// A negative maximum clamps everything to 0 rather than inverting the bounds.
float ClampToMax(float value, float maxVal) { return std::max(0.0f, std::min(value, maxVal)); }
}  // namespace

void Stat::CurrentVal(float value) {
  if (std::isnan(value)) {
    engine::Log::Warn("Stat: NaN written to CurrentVal, kept " + std::to_string(currentVal));
    return;
  }
  currentVal = ClampToMax(value, maxVal);
}

void Stat::Initialize() { CurrentVal(currentVal); }
