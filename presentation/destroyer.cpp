/*
 * Schedules the object's removal as soon as it wakes, while an animation event can bring it
 * forward through DestroyNow.
 */
#include "presentation/destroyer.h"

#include <cmath>

#include "engine/core/log.h"

void Destroyer::Awake() {
  OnAnimationEvent("DestroyNow", [this] { DestroyNow(); });
  float delay = timeToDestroy;
  // Infinity is refused too, so no setting keeps the object for ever.
  if (!std::isfinite(delay) || delay < 0) {
    engine::Log::Info("Destroyer: bad time on " + gameObject().name + ", removing it at the frame's end");
    delay = 0;
  }
  Destroy(gameObject(), delay);
}

void Destroyer::DestroyNow() { Destroy(gameObject()); }
