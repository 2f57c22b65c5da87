#include "progression/player_stats.h"

#include "common/call_record.h"

namespace {
constexpr const char* kOwner = "PlayerStats";
}

void PlayerStats::AddExp(int expToAdd) { RecordCall(calls, kOwner, "AddExp", expToAdd); }
void PlayerStats::AddExp(int expToAdd, bool doubleIt) { RecordCall(calls, kOwner, "AddExp", expToAdd, doubleIt); }
void PlayerStats::SetBelt(int exam) { RecordCall(calls, kOwner, "SetBelt", exam); }
void PlayerStats::CollectedExpScroll(int collected) { RecordCall(calls, kOwner, "CollectedExpScroll", collected); }

void PlayerStats::AddMoney(int value) { RecordCall(calls, kOwner, "AddMoney", value); }
void PlayerStats::AddFinalMoney(int multiplier) { RecordCall(calls, kOwner, "AddFinalMoney", multiplier); }
void PlayerStats::AddBluecoin(int value) { RecordCall(calls, kOwner, "AddBluecoin", value); }
void PlayerStats::AddExamTicket(int value) { RecordCall(calls, kOwner, "AddExamTicket", value); }
void PlayerStats::CheckTicket(int exam) { RecordCall(calls, kOwner, "CheckTicket", exam); }
