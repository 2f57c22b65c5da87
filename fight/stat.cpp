#include "fight/stat.h"

#include <algorithm>

namespace {
// A negative maximum clamps everything to 0 rather than inverting the bounds.
float ClampToMax(float value, float maxVal) { return std::max(0.0f, std::min(value, maxVal)); }
}  // namespace

void Stat::CurrentVal(float value) { currentVal = ClampToMax(value, maxVal); }

void Stat::Initialize() { currentVal = ClampToMax(currentVal, maxVal); }
