#pragma once
// Random touches for the soak, from one seed: taps, holds, swipes, several fingers at once, and
// junk a real device may send (positions that are NaN, infinite or far off screen, releases and
// moves of fingers that are not down, cancels, finger numbers outside the usual range).
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Input;
}

class SoakGestures {
 public:
  SoakGestures(std::uint64_t seed, float screenWidth, float screenHeight);

  // Queues this frame's events into `input`; true when it queued anything.
  bool QueueFrame(engine::Input& input);

 private:
  struct Finger {
    int index = 0;
    engine::Vec2 at, to;
    int framesLeft = 0;
    int frames = 1;
  };
  engine::Vec2 RandomPoint();
  engine::Vec2 JunkPoint();
  void StartGesture(engine::Input& input);
  void QueueJunk(engine::Input& input);
  int FreeFinger();

  std::mt19937_64 random_;
  float width_, height_;
  std::vector<Finger> down_;
  int idleFrames_ = 0;
};
