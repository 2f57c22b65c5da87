#pragma once
// The bag's health bar on "BagHealth": a health fill and a rock-armour fill, each the share of
// its own maximum.
#include "engine/core/component.h"

namespace engine {
class Image;
}

class BarScript : public engine::Component {
 public:
  void MaxValue(float value) { maxValue = value; }
  float MaxValue() const { return maxValue; }
  void MaxRockHealthValue(float value) { maxRockHealthValue = value; }
  float MaxRockHealthValue() const { return maxRockHealthValue; }
  void Value(float value);
  void RockHealthValue(float value);
  // The rage meter moves right by one step per rage point.
  void AddRage(int amount);

  // value ÷ maximum, or 0 (logged) when the maximum cannot divide.
  static float Share(float value, float maximum, const char* what);

  engine::Ref<engine::Image> healthFill;
  engine::Ref<engine::Image> rockFill;
  float maxValue = 100;
  float maxRockHealthValue = 10;
  float xPos = 0;
};
