#include "stage/level_initializer.h"

#include <string>

#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "stage/first_stage_slots.h"

namespace {
constexpr const char* kOwner = "LevelInitializer";
constexpr int kTutorialStored = 1;
constexpr int kTutorialNotStored = 0;  // also what an absent key reads as
constexpr int kYard = 0, kHall = 1, kGarden = 2;
}  // namespace

void LevelInitializer::Awake() {
  // Read without a default write, so an absent key stays absent for the menus that test it.
  const int tutorial = prefs().GetInt(SaveKeys::kTutorial, kTutorialNotStored);
  if (tutorial == kTutorialStored) {
    FirstStageSlots::Build(*this, kOwner, kYard, kHall);
  } else if (tutorial == kTutorialNotStored) {
    FirstStageSlots::Build(*this, kOwner, kHall, kGarden);
  } else {
    engine::Log::Info(std::string(kOwner) + ": stored tutorial value " + std::to_string(tutorial) +
                      " names no first stages; none are built");
  }
}
