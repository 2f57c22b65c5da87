#pragma once
// Steps a world at fixed frames, without a window: tests, benchmarks and `--headless` runs.
#include <cstdint>

#include "engine/core/world.h"

namespace engine {

class HeadlessRunner {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit HeadlessRunner(World& world, double frameSeconds = kFrame) : world_(world), frame_(frameSeconds) {}

  void StepFrame() { world_.Step(frame_); }
  void StepFrames(std::int64_t n) {
    for (std::int64_t i = 0; i < n && !world_.quitRequested(); ++i) world_.Step(frame_);
  }
  // Steps whole frames until at least `seconds` of real time have passed.
  void StepSeconds(double seconds) {
    const auto frames = static_cast<std::int64_t>(seconds / frame_ + 0.5);
    StepFrames(frames);
  }
  void SetFrameSeconds(double s) { frame_ = s; }
  World& world() { return world_; }

 private:
  World& world_;
  double frame_;
};

}  // namespace engine
