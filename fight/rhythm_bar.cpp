#include "fight/rhythm_bar.h"

#include "common/call_record.h"

namespace {
constexpr const char* kOwner = "RhythmBar";
}

void RhythmBar::UpdateBar(int addToRhythm) { RecordCall(calls, kOwner, "UpdateBar", addToRhythm); }
void RhythmBar::SetState(int status) { RecordCall(calls, kOwner, "SetState", status); }
void RhythmBar::ResetBar() { RecordCall(calls, kOwner, "ResetBar"); }
void RhythmBar::SetBagAllRed() { RecordCall(calls, kOwner, "SetBagAllRed"); }
