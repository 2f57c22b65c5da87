#include "fight/tutorial_state.h"

#include "common/call_record.h"

namespace {
constexpr const char* kOwner = "TutorialState";
}

void TutorialState::UpdateState() {}
void TutorialState::ToIdleState() { RecordCall(calls, kOwner, "ToIdleState"); }
void TutorialState::ToAttackState() { RecordCall(calls, kOwner, "ToAttackState"); }
void TutorialState::ToAttackState2() { RecordCall(calls, kOwner, "ToAttackState2"); }
void TutorialState::ToStunState() { RecordCall(calls, kOwner, "ToStunState"); }
void TutorialState::ToHurtState() { RecordCall(calls, kOwner, "ToHurtState"); }
void TutorialState::ToIntroState() { RecordCall(calls, kOwner, "ToIntroState"); }
void TutorialState::ToTutorialState() { RecordCall(calls, kOwner, "ToTutorialState"); }
void TutorialState::ToEndState() { RecordCall(calls, kOwner, "ToEndState"); }
void TutorialState::ToObstacleState() { RecordCall(calls, kOwner, "ToObstacleState"); }
void TutorialState::ToRockState() { RecordCall(calls, kOwner, "ToRockState"); }
void TutorialState::ToRageState() { RecordCall(calls, kOwner, "ToRageState"); }

void TutorialState::PlayFirstThing() { RecordCall(calls, kOwner, "PlayFirstThing"); }
void TutorialState::GoToAction(int action) { RecordCall(calls, kOwner, "GoToAction", action); }
void TutorialState::TurnCollidersOff() { RecordCall(calls, kOwner, "TurnCollidersOff"); }
