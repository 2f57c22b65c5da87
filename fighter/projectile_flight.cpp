/*
 * Coroutines that carry a thrown object along x, working on a countdown and a speed the caller
 * must keep alive throughout.
 */
#include "fighter/projectile_flight.h"

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace ProjectileFlight {
namespace {
// The countdown is counted in float steps of 0.1; without a little slack 2.0 would take 21 steps.
constexpr float kSlack = 1e-4f;
}  // namespace

engine::Routine Fly(engine::Component& host, engine::Vec3 start, float& countdown, const float& speed,
                    float drift) {
  engine::Transform& moved = host.transform();
  moved.SetPosition(start);
  while (countdown > kSlack) {
    countdown -= kCountdownStep;
    const float step = drift * std::sin(host.time().deltaTime * speed);
    // A non-finite step skips the move yet still uses up a countdown step; y and z return to the
    // start's.
    if (std::isfinite(step)) moved.SetPosition({moved.position().x + step, start.y, start.z});
    co_await engine::NextFrame();
  }
}

engine::Routine FlyAndRearm(engine::Component& host, engine::Vec3 start, float& countdown, const float& speed,
                            float drift, float rearm) {
  co_await Fly(host, start, countdown, speed, drift);
  // If the routine is stopped midway, this is not reached and the countdown stays part-used.
  countdown = rearm;
}
}  // namespace ProjectileFlight
