#include "fighter/ui_finger_claims.h"

#include <algorithm>

#include "engine/ui/button.h"

void UiFingerClaims::Note(const engine::Finger& finger) {
  // A finger index comes back for a new touch: the old claim under it is over.
  std::erase_if(claims_, [&](const Claim& c) { return c.index == finger.index; });
  if (finger.buttonAtDown) claims_.push_back({finger.index, finger.startTime});
}

bool UiFingerClaims::Owns(const engine::Finger& finger) const {
  // A zone enabled while the finger was already down never saw its touch-down.
  if (finger.buttonAtDown) return true;
  return std::any_of(claims_.begin(), claims_.end(), [&](const Claim& c) {
    return c.index == finger.index && c.startTime == finger.startTime;
  });
}
