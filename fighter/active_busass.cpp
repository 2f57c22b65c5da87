#include "fighter/active_busass.h"

#include "common/call_record.h"

void ActiveBusass::GetPress() { RecordCall(calls, "ActiveBusass", "GetPress"); }
