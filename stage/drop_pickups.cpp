#include "stage/drop_pickups.h"

#include "common/call_record.h"

engine::Routine DropPickups::PickupStick() {
  RecordCall(calls, "DropPickups", "PickupStick");
  co_return;
}
