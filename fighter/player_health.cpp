#include "fighter/player_health.h"

#include "common/call_record.h"

void PlayerHealth::UpdateHealth(int halfHearts) { RecordCall(calls, "PlayerHealth", "UpdateHealth", halfHearts); }
