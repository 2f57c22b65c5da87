#pragma once
// A float clamped to [0, maxVal] whenever its current value is written; the bag keeps its health
// and rock health in these.
class Stat {
 public:
  float CurrentVal() const { return currentVal; }
  // A NaN is refused (logged) and the old value kept: the bag's health tests must stay ordered.
  void CurrentVal(float value);
  // The maximum is written as it comes: a lowered maximum takes hold at the next write or
  // Initialize, never behind the holder's back.
  float MaxVal() const { return maxVal; }
  void MaxVal(float value) { maxVal = value; }
  void Initialize();

  float maxVal = 0;
  float currentVal = 0;
};
