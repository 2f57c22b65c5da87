/*
 * Both methods only pass their name, and any argument, to RecordCall.
 */
#include "fighter/active_busass.h"

#include "common/call_record.h"

void ActiveBusass::GetPress() { RecordCall(calls, "ActiveBusass", "GetPress"); }
void ActiveBusass::TurnColliderOn(bool turnTo) { RecordCall(calls, "ActiveBusass", "TurnColliderOn", turnTo); }
