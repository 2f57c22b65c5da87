/*
 * Moves the object along a row of arches, driven by accumulated scaled time.
 */
#include "presentation/test_bounce.h"

#include <cmath>

#include "engine/time/time.h"

namespace {
constexpr float kStartX = 12;
constexpr float kGroundY = -4;
}  // namespace

void TestBounce::Update() {
  index += time().deltaTime * speed;
  // The absolute value folds the sine's lower half upwards, so y never drops below the ground.
  transform().SetLocalPosition({kStartX + amplitudeX * index * omegaX,
                                std::fabs(amplitudeY * std::sin(index * omegaY)) + kGroundY, 0});
}
