#include "presentation/flash_white.h"

#include "common/call_record.h"

void FlashWhite::Flash() { RecordCall(calls, "FlashWhite", "Flash"); }
void FlashWhite::StayRed() { RecordCall(calls, "FlashWhite", "StayRed"); }
void FlashWhite::ReturnRed() { RecordCall(calls, "FlashWhite", "ReturnRed"); }
