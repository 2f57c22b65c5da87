#include "presentation/freeze_frame_manager.h"

#include "common/call_record.h"

void FreezeFrameManager::FreezeFrame(float timeToFreeze) {
  RecordCall(calls, "FreezeFrameManager", "FreezeFrame", timeToFreeze);
}
