#include "fight/tutorial_manager.h"

#include "common/call_record.h"

void TutorialManager::PlayerActionDone(int action) {
  RecordCall(calls, "TutorialManager", "PlayerActionDone", action);
}

void TutorialManager::ActivatedWater() { RecordCall(calls, "TutorialManager", "ActivatedWater"); }
