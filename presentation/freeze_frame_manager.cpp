#include "presentation/freeze_frame_manager.h"

#include "common/call_record.h"
#include "engine/time/time.h"

void FreezeFrameManager::FreezeFrame(float timeToFreeze) {
  RecordCall(calls, "FreezeFrameManager", "FreezeFrame", timeToFreeze);
  if (duringFreeze) return;
  duringFreeze = true;
  StartRoutine(Freeze(timeToFreeze));
}

engine::Routine FreezeFrameManager::Freeze(float length) {
  engine::Time& clock = time();
  clock.SetTimeScale(0);
  const double end = clock.realtimeSinceStartup + length;
  while (clock.realtimeSinceStartup < end) co_await engine::NextFrame();
  duringFreeze = false;
  // Under the pause screen's hold this write is ignored, so a freeze never unpauses the game.
  clock.SetTimeScale(1);
}
