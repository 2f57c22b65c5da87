#include "stage/level_manager.h"

#include "common/call_record.h"

namespace {
constexpr const char* kOwner = "LevelManager";
}

void LevelManager::CreateLevel(std::string parent, std::string title, int spriteIndex, int position) {
  RecordCall(calls, kOwner, "CreateLevel", parent, title, spriteIndex, position);
}

void LevelManager::RemoveLevel(engine::Ref<engine::Object> level) {
  RecordCall(calls, kOwner, "RemoveLevel", level ? level->name : std::string("none"));
}
