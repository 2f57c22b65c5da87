#include "fight/score.h"

#include "common/call_record.h"

namespace {
constexpr const char* kOwner = "Score";
}

void Score::AddScore() { RecordCall(calls, kOwner, "AddScore"); }
void Score::AddDemonScore() { RecordCall(calls, kOwner, "AddDemonScore"); }
void Score::ResetComboScore() { RecordCall(calls, kOwner, "ResetComboScore"); }
void Score::SetScore(int i) { RecordCall(calls, kOwner, "SetScore", i); }
