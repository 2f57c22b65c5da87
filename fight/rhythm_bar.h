#pragma once
// The bag's nine-segment rhythm meter, on the scene object "RhythmBarPrime".
#include <string>
#include <vector>

#include "engine/core/component.h"

class RhythmBar : public engine::Component {
 public:
  void UpdateBar(int addToRhythm);
  void SetState(int status);
  void ResetBar();
  void SetBagAllRed();

  int maxRhythmMeter = 100;  // the bag writes its own at fight start
  int rhythmMeter = 0;
  bool invulOnGainBar = false;  // while set, gains neither recolour nor report to the bag

  std::vector<std::string> calls;
};
