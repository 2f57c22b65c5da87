#pragma once
// Which fingers belong to the HUD. A finger that comes down on a button is the button's for its
// whole life: its holds, taps and swipes must never also reach a touch zone that lies under the
// button. The claim is taken at touch-down, so it outlives the button if the button goes away
// while the finger is still held.
#include <vector>

#include "engine/input/finger.h"

class UiFingerClaims {
 public:
  // Call for every finger-down.
  void Note(const engine::Finger& finger);
  bool Owns(const engine::Finger& finger) const;

 private:
  struct Claim {
    int index = 0;
    double startTime = 0;
  };
  std::vector<Claim> claims_;
};
