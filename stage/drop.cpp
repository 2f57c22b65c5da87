#include "stage/drop.h"

#include "common/call_record.h"

void Drop::ItemClick() { RecordCall(calls, "Drop", "ItemClick"); }
