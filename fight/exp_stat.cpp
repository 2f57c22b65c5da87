#include "fight/exp_stat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace {
float ClampToMax(float value, float maxVal) { return std::max(0.0f, std::min(value, maxVal)); }

// NaN counts as the lower bound; the upper bound is kept inside int so the truncation is defined.
int ClampTruncate(float value, float lo, float hi) {
  constexpr float kIntCeiling = 2147483520.0f;  // largest float below INT_MAX
  hi = std::min(hi, kIntCeiling);
  lo = std::min(std::max(lo, -kIntCeiling), hi);
  if (std::isnan(value)) return static_cast<int>(lo);
  return static_cast<int>(std::max(lo, std::min(value, hi)));
}
}  // namespace

void ExpStat::CurrentVal(float value) {
  if (std::isnan(value)) {
    engine::Log::Warn("ExpStat: NaN written to CurrentVal, kept " + std::to_string(currentVal));
    return;
  }
  currentVal = ClampToMax(value, maxVal);
}

void ExpStat::CurrentLevel(float value) {
  currentLevel = ClampTruncate(value, static_cast<float>(kMinLevel), static_cast<float>(kMaxLevel));
}

void ExpStat::CurrentExp(float value) {
  currentExp = ClampTruncate(value, 0.0f, std::isnan(maxVal) ? 0.0f : std::max(0.0f, maxVal));
}

void ExpStat::Initialize() {
  CurrentVal(currentVal);
  CurrentLevel(static_cast<float>(currentLevel));
}
