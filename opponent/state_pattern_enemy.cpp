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

// ---- Calls from the bag controller ----
void StatePatternEnemy::SetBagMoves(const std::vector<std::string>& list, int type) {
  std::string joined = "[";
  for (std::size_t k = 0; k < list.size(); ++k) joined += (k == 0 ? "" : " ") + list[k];
  joined += "]";
  RecordCall(calls, kOwner, "SetBagMoves", joined, type);
}
void StatePatternEnemy::ChangeBagTypeAndState(int type) { RecordCall(calls, kOwner, "ChangeBagTypeAndState", type); }
void StatePatternEnemy::Hurt() { RecordCall(calls, kOwner, "Hurt"); }
void StatePatternEnemy::Hurt(int i) { RecordCall(calls, kOwner, "Hurt", i); }
void StatePatternEnemy::HurtDone() { RecordCall(calls, kOwner, "HurtDone"); }
void StatePatternEnemy::InterruptedAttack() { RecordCall(calls, kOwner, "InterruptedAttack"); }
void StatePatternEnemy::ChangeSeqNr() { RecordCall(calls, kOwner, "ChangeSeqNr"); }
void StatePatternEnemy::SetRocketMode() { RecordCall(calls, kOwner, "SetRocketMode"); }
void StatePatternEnemy::WaitForNextSpecial(int i) { RecordCall(calls, kOwner, "WaitForNextSpecial", i); }
void StatePatternEnemy::PunishAttack() { RecordCall(calls, kOwner, "PunishAttack"); }
