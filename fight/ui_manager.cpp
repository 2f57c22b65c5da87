/*
 * Answers the fight's HUD calls by passing the method name and its arguments, under the owner name
 * "UIManager", to RecordCall together with the hub's calls list. Nothing else happens here: no
 * widget, sound or stored value changes, and no method depends on another having run first. Many
 * of these members, such as ReadyFight and CloseAd, are also defined in the sources split by
 * concern. C++ allows one definition of a member per program, so this file cannot be linked
 * together with those.
 */
#include "fight/ui_manager.h"

#include "common/call_record.h"

namespace {
constexpr const char* kOwner = "UIManager";
}

void UIManager::ReadyFight() { RecordCall(calls, kOwner, "ReadyFight"); }
void UIManager::TurnMovementColliderON() { RecordCall(calls, kOwner, "TurnMovementColliderON"); }
void UIManager::SetExamOrEndlessForRestart(int i) { RecordCall(calls, kOwner, "SetExamOrEndlessForRestart", i); }
void UIManager::TutorialActionDone(int action) { RecordCall(calls, kOwner, "TutorialActionDone", action); }

void UIManager::RocketModeWarning(int side) { RecordCall(calls, kOwner, "RocketModeWarning", side); }
// Both overloads record the same name, so only the presence of the type argument tells them apart
// in the record.
void UIManager::RocketModeWarning(int side, int type) { RecordCall(calls, kOwner, "RocketModeWarning", side, type); }

void UIManager::SetGuardBreakButtonON(bool onOff) { RecordCall(calls, kOwner, "SetGuardBreakButtonON", onOff); }
void UIManager::SetDemonButtonON(bool onOff) { RecordCall(calls, kOwner, "SetDemonButtonON", onOff); }
void UIManager::SwitchShuiBar(int i) { RecordCall(calls, kOwner, "SwitchShuiBar", i); }
engine::Routine UIManager::DrainShuiBar(int i) {
  RecordCall(calls, kOwner, "DrainShuiBar", i);
  // This keyword is what makes the body a coroutine; without it the function would run off its end
  // without returning a Routine.
  co_return;
}
void UIManager::UpdateShuiBarAfterMove(int meterRemaining) {
  RecordCall(calls, kOwner, "UpdateShuiBarAfterMove", meterRemaining);
}

void UIManager::ActivateSecretStuffUI() { RecordCall(calls, kOwner, "ActivateSecretStuffUI"); }
void UIManager::DeactivateExtraHeart() { RecordCall(calls, kOwner, "DeactivateExtraHeart"); }

void UIManager::QueEndScreen() { RecordCall(calls, kOwner, "QueEndScreen"); }
void UIManager::Respawned() { RecordCall(calls, kOwner, "Respawned"); }
void UIManager::QueueKOScreen() { RecordCall(calls, kOwner, "QueueKOScreen"); }
void UIManager::AdWatched(int i) { RecordCall(calls, kOwner, "AdWatched", i); }
void UIManager::CloseAd() { RecordCall(calls, kOwner, "CloseAd"); }
void UIManager::AdIgnored() { RecordCall(calls, kOwner, "AdIgnored"); }
void UIManager::CollectedExpScroll(int collected) { RecordCall(calls, kOwner, "CollectedExpScroll", collected); }
void UIManager::SetAchievableBeltColor(int i) { RecordCall(calls, kOwner, "SetAchievableBeltColor", i); }
void UIManager::QueueCelebrationScreen() { RecordCall(calls, kOwner, "QueueCelebrationScreen"); }
void UIManager::UpdateFinalValues() { RecordCall(calls, kOwner, "UpdateFinalValues"); }

void UIManager::ZoomOutCamera() { RecordCall(calls, kOwner, "ZoomOutCamera"); }
void UIManager::ZoomInCamera() { RecordCall(calls, kOwner, "ZoomInCamera"); }
