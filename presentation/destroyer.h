#pragma once
// Removes a short-lived copy (a one-off effect) a set time after its creation.
#include "engine/core/component.h"

class Destroyer : public engine::Component {
 public:
  void Awake() override;
  // Animation-event targets: the first removes the object now, the other two are empty on purpose.
  void DestroyNow();
  void DestroyChild() {}
  void DestroyChildNow() {}

  float timeToDestroy = 0;  // s of game time; 0: at the end of the creation frame
};
