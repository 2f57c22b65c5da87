#pragma once
// The challenge counters of kicks practised and walls broken, on the fight-scene object
// "RequirementsManager". It creates both entries so the challenges never read an absent one;
// the fighter and the opponent count them and the end of the fight stores them.
#include "engine/core/component.h"

class RequirementsManager : public engine::Component {
 public:
  void Awake() override;

  // Bound to nothing; they count in memory only.
  void AddKick();
  void UpdateValues();

  int kicksPracticed = 0;
  int wallsBroken = 0;
};
