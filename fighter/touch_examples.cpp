#include "fighter/touch_examples.h"

#include "common/call_record.h"

void touchExamples::AnyKeyOn() { RecordCall(calls, "touchExamples", "AnyKeyOn"); }
