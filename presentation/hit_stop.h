#pragma once
// The hit-stop both effect services offer: game time frozen for a length of real time, then set
// back to 1. Each service keeps its own busy mark, so one service's freeze can run beside (and be
// cut short by) the other's.
#include "engine/time/routine.h"

namespace engine {
class Time;
}

// Clears *busy when the freeze ends; the owner sets it before starting the sequence.
engine::Routine HitStop(engine::Time& clock, bool* busy, float length);
