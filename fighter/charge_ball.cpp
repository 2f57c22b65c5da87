#include "fighter/charge_ball.h"

#include "common/call_record.h"

void ChargeBall::ResetBall() { RecordCall(calls, "ChargeBall", "ResetBall"); }
