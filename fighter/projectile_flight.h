#pragma once
// The drift every thrown thing shares: each frame while its countdown lasts, the countdown drops by
// one step and the object moves right by drift x sin(frame time x speed), keeping the height and
// depth it started at. A flight is therefore a fixed number of frames long; at a hit-stop the
// frame time is 0 and the object hangs in place while the frames are still counted.
#include "engine/core/math.h"
#include "engine/time/routine.h"

namespace engine {
class Component;
}

namespace ProjectileFlight {
inline constexpr float kCountdownStep = 0.1f;
inline constexpr float kDrift = 1.5f;

// Flies the host's object from `start`. `countdown` and `speed` are read every frame, so a
// collision may lengthen the flight or change its pace while it runs.
engine::Routine Fly(engine::Component& host, engine::Vec3 start, float& countdown, const float& speed,
                    float drift = kDrift);
// The same flight, with the countdown set back to `rearm` at its end, ready for the next one.
engine::Routine FlyAndRearm(engine::Component& host, engine::Vec3 start, float& countdown, const float& speed,
                            float drift, float rearm);
}  // namespace ProjectileFlight
