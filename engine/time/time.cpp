/*
 * Advances the world's clocks once a frame and guards the scale they run at. Real time is
 * accumulated as it comes, scaled time through the current scale, and scene time is the scaled
 * total less its value when the scene began.
 */
#include "engine/time/time.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) {
    Log::Warn("Time: refused time scale " + std::to_string(scale) + ", using 0");
    scale = 0;
  }
  if (pauseHeld_) return;  // the pause screen owns the scale until it resumes
  timeScale_ = scale;
}

void Time::HoldPause() {
  pauseHeld_ = true;
  timeScale_ = 0;
}

void Time::ReleasePause(float scale) {
  // The hold must be cleared first, because SetTimeScale returns early while it is on.
  pauseHeld_ = false;
  SetTimeScale(scale);
}

void Time::SetFixedDeltaTime(float step) {
  if (!std::isfinite(step) || step <= 0) {
    Log::Warn("Time: refused physics step " + std::to_string(step));
    return;
  }
  fixedDeltaTime_ = step;
}

void Time::BeginFrame(double realDt) {
  if (!std::isfinite(realDt) || realDt < 0) realDt = 0;
  ++frameCount;
  unscaledDeltaTime = static_cast<float>(realDt);
  deltaTime = unscaledDeltaTime * timeScale_;
  realtimeSinceStartup += realDt;
  scaledClock_ += deltaTime;
  time = scaledClock_ - sceneStart_;
}

}  // namespace engine
