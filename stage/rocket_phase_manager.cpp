#include "stage/rocket_phase_manager.h"

#include "common/call_record.h"

void RocketPhaseManager::SpawnXAmount(int n) { RecordCall(calls, "RocketPhaseManager", "SpawnXAmount", n); }
void RocketPhaseManager::SpawnExam(int course) { RecordCall(calls, "RocketPhaseManager", "SpawnExam", course); }
