#pragma once
// Frame time, time scale and real time of one world.
//
// The time scale has several writers (hit-stop, pause, slow motions). The pause screen holds it:
// while the hold is on, SetTimeScale is ignored and the scale stays 0, so a hit-stop or slow
// motion that ends under the pause screen cannot unpause the game. Only ReleasePause lifts it.
#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds of scaled time this frame (real frame time x time scale).
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  // Scaled seconds since the active scene started.
  double time = 0;
  // Real seconds since the world started; monotonic.
  double realtimeSinceStartup = 0;
  std::int64_t frameCount = 0;

  float timeScale() const { return timeScale_; }
  // Gameplay writers (hit-stop, slow motion, resets). Negative or non-finite values become 0.
  void SetTimeScale(float scale);
  // The pause screen: HoldPause sets 0 and keeps it; ReleasePause lifts the hold and sets `scale`.
  void HoldPause();
  void ReleasePause(float scale = 1.0f);
  bool pauseHeld() const { return pauseHeld_; }

  // The physics step length. A value of 0 or less is refused (logged) and the old step kept.
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step);

  // Scaled seconds since the world started; never reset. Waits and delayed calls count on it.
  double scaledClock() const { return scaledClock_; }

  // Called by the world at the start of each frame.
  void BeginFrame(double realDt);
  void ResetSceneTime() { sceneStart_ = scaledClock_; time = 0; }

 private:
  float timeScale_ = 1.0f;
  bool pauseHeld_ = false;
  float fixedDeltaTime_ = 0.02f;
  double scaledClock_ = 0;
  double sceneStart_ = 0;
};

}  // namespace engine
