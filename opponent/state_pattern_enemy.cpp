#include "opponent/state_pattern_enemy.h"

#include "common/call_record.h"
#include "fight/tutorial_state.h"

namespace {
constexpr const char* kOwner = "StatePatternEnemy";
}

StatePatternEnemy::StatePatternEnemy() = default;
StatePatternEnemy::~StatePatternEnemy() = default;

// The score bands belong to the opponent's own work; the skeleton only notes the score.
void StatePatternEnemy::CheckScore(int currentScore) { RecordCall(calls, kOwner, "CheckScore", currentScore); }
void StatePatternEnemy::DoneSpawningBarrels() { RecordCall(calls, kOwner, "DoneSpawningBarrels"); }
void StatePatternEnemy::TurnCollidersOn() { RecordCall(calls, kOwner, "TurnCollidersOn"); }
void StatePatternEnemy::TurnCollidersOff() { RecordCall(calls, kOwner, "TurnCollidersOff"); }
void StatePatternEnemy::RhythmBroken() { RecordCall(calls, kOwner, "RhythmBroken"); }
void StatePatternEnemy::TutorialStart() { RecordCall(calls, kOwner, "TutorialStart"); }
void StatePatternEnemy::ToEndlessMode() { RecordCall(calls, kOwner, "ToEndlessMode"); }
void StatePatternEnemy::AttackMode() { RecordCall(calls, kOwner, "AttackMode"); }
