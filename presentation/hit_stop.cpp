#include "presentation/hit_stop.h"

#include "engine/time/time.h"

engine::Routine HitStop(engine::Time& clock, bool* busy, float length) {
  clock.SetTimeScale(0);
  const double end = clock.realtimeSinceStartup + length;
  while (clock.realtimeSinceStartup < end) co_await engine::NextFrame();
  *busy = false;
  // Under the pause screen's hold this write is ignored, so a freeze never unpauses the game.
  clock.SetTimeScale(1);
}
