/*
 * Passes each CheckLockStatus call to RecordCall, leaving the lock fields unchanged.
 */
#include "progression/customize_manager.h"

#include "common/call_record.h"

void CustomizeManager::CheckLockStatus() { RecordCall(calls, "CustomizeManager", "CheckLockStatus"); }
