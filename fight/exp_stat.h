#pragma once
// Experience with its level as clamped values; only the legacy `PlayerStatsLogic` keeps one.
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}
class ExpBar;

class ExpStat {
 public:
  float CurrentVal() const { return currentVal; }
  void CurrentVal(float value);
  float MaxVal() const { return maxVal; }
  void MaxVal(float value) { maxVal = value; }
  // Written as floats, kept as whole numbers; NaN and out-of-range writes land on a bound first.
  float CurrentLevel() const { return static_cast<float>(currentLevel); }
  void CurrentLevel(float value);
  float CurrentExp() const { return static_cast<float>(currentExp); }
  void CurrentExp(float value);
  void Initialize();

  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 10;

  engine::Ref<engine::Object> bar;  // kept for the scene data; nothing reads it
  engine::Ref<ExpBar> xpBar;        // kept for the scene data; nothing reads it
  float maxVal = 0;
  float currentVal = 0;
  int currentLevel = kMinLevel;
  int currentExp = 0;
  engine::Color currentColor;
};
