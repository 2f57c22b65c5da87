#include "fighter/thrown_fs.h"

#include <string>

#include "common/projectile_names.h"
#include "engine/core/transform.h"
#include "fighter/projectile_flight.h"

namespace {
constexpr float kFlight = 10;
}  // namespace

void ThrownFS::Start() {
  startPos = transform().position();
  OnAnimationEvent(std::string(ProjectileAnim::kMoveLeft), [this] { MoveLeft(); });
  MoveObj();
}

// Starts the drift again from the start point; a drift still running goes on beside it, the two
// sharing one countdown.
void ThrownFS::MoveLeft() { MoveObj(); }

void ThrownFS::MoveObj() {
  StartRoutine(ProjectileFlight::FlyAndRearm(*this, startPos, timeToMoveObj, speed, delta, kFlight));
}
