/*
 * Records each request, then drops it if busy; an accepted one raises the busy mark before the
 * hit-stop routine starts and receives the mark's address.
 */
#include "presentation/freeze_frame_manager.h"

#include "common/call_record.h"
#include "engine/time/time.h"
#include "presentation/hit_stop.h"

void FreezeFrameManager::FreezeFrame(float timeToFreeze) {
  RecordCall(calls, "FreezeFrameManager", "FreezeFrame", timeToFreeze);
  if (duringFreeze) return;
  duringFreeze = true;
  StartRoutine(HitStop(time(), &duringFreeze, timeToFreeze));
}
