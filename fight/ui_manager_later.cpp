// The end of the match, the exam celebration and the tutorial relays. They note their calls
// until the end-of-match sequence and the tutorial director take them over.
#include <string>

#include "common/call_record.h"
#include "fight/ui_manager.h"

namespace {
constexpr const char* kOwner = "UIManager";
}

void UIManager::TutorialActionDone(int action) { RecordCall(calls, kOwner, "TutorialActionDone", action); }
void UIManager::SetTutorialAction(int action) { RecordCall(calls, kOwner, "SetTutorialAction", action); }
void UIManager::SetRedTextTutorial() { RecordCall(calls, kOwner, "SetRedTextTutorial"); }
void UIManager::SetScoreBack() { RecordCall(calls, kOwner, "SetScoreBack"); }
void UIManager::TutorialFlagOut() { RecordCall(calls, kOwner, "TutorialFlagOut"); }
void UIManager::SetTutorialText(std::string _setToText) {
  RecordCall(calls, kOwner, "SetTutorialText", _setToText);
}

void UIManager::QueEndScreen() { RecordCall(calls, kOwner, "QueEndScreen"); }
void UIManager::AdWatched(int i) { RecordCall(calls, kOwner, "AdWatched", i); }
void UIManager::CloseAd() { RecordCall(calls, kOwner, "CloseAd"); }
void UIManager::AdIgnored() { RecordCall(calls, kOwner, "AdIgnored"); }
void UIManager::CollectedExpScroll(int collected) {
  RecordCall(calls, kOwner, "CollectedExpScroll", collected);
}
void UIManager::ScoreAnimation() { RecordCall(calls, kOwner, "ScoreAnimation"); }
void UIManager::SetAchievableBeltColor(int i) { RecordCall(calls, kOwner, "SetAchievableBeltColor", i); }
void UIManager::QueueCelebrationScreen() { RecordCall(calls, kOwner, "QueueCelebrationScreen"); }
void UIManager::UpdateFinalValues() { RecordCall(calls, kOwner, "UpdateFinalValues"); }
void UIManager::CloseEndScreen() { RecordCall(calls, kOwner, "CloseEndScreen"); }
