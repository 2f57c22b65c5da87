#include "fighter/touch_target.h"

#include "common/call_record.h"

void TouchTarget::SetType(int kind) { RecordCall(calls, "TouchTarget", "SetType", kind); }
