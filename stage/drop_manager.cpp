#include "stage/drop_manager.h"

#include "common/call_record.h"

namespace {
constexpr const char* kOwner = "DropManager";
}

void DropManager::SpawnItem(int unused) { RecordCall(calls, kOwner, "SpawnItem", unused); }
void DropManager::SpawnSpecificItem(int typeToSpawn) { RecordCall(calls, kOwner, "SpawnSpecificItem", typeToSpawn); }
void DropManager::ChangeOffsetForItems() { RecordCall(calls, kOwner, "ChangeOffsetForItems"); }
