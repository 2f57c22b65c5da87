#include "fighter/health_graphic.h"

#include "engine/time/time.h"

namespace {
constexpr float kRate = 0.4f;      // per second of frame time
constexpr float kLongFrame = 5;    // a frame this long flips the direction before it moves
}  // namespace

void HealthGraphic::Update() {
  const float dt = time().deltaTime;
  if (dt >= kLongFrame) goUp = !goUp;
  if (goUp) {
    if (Colors >= kHigh) {
      goUp = false;
    } else {
      Colors += kRate * dt;
    }
  } else {
    if (Colors <= kLow) {
      goUp = true;
    } else {
      Colors -= kRate * dt;
    }
  }
}
