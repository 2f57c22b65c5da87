// The bag's events, each handed to the running state; a state without a handler drops it.
#include "common/call_record.h"
#include "opponent/attack_state2.h"
#include "opponent/rage_state.h"
#include "opponent/rock_state.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr const char* kOwner = "StatePatternEnemy";
constexpr int kPunishedNotice = 1;
}  // namespace

// At most one branch runs, so a handler that switches state does not pass the same hit on to the
// new one. Rage answers with a flurry and sometimes a pop-off first, rock with the pop-off alone.
void StatePatternEnemy::Hurt() {
  // Recorded before the state is tested, so events that no state handles are recorded too.
  RecordCall(calls, kOwner, "Hurt");
  if (currentState == attackState2.get()) {
    attackState2->BagHurt();
  } else if (currentState == rageState.get()) {
    rageState->Taunt();
  } else if (currentState == rockState.get()) {
    rockState->Taunt();
  }
}

// Code 1 leads to the same handler as PunishAttack(); other codes are recorded and go no further.
void StatePatternEnemy::Hurt(int i) {
  RecordCall(calls, kOwner, "Hurt", i);
  if (currentState == attackState2.get() && i == kPunishedNotice) attackState2->BagPunished();
}

// The rock state has no branch here: its next throw depends on its own timer, not on the bag
// recovering.
void StatePatternEnemy::HurtDone() {
  RecordCall(calls, kOwner, "HurtDone");
  if (currentState == attackState2.get()) {
    attackState2->BagHurtDone();
  } else if (currentState == rageState.get()) {
    rageState->BagHurtDone();
  }
}

// Each test re-reads the running state, so a handler that switches lets the next test see it.
void StatePatternEnemy::AtkDone() {
  RecordCall(calls, kOwner, "AtkDone");
  if (currentState == attackState2.get()) {
    attackState2->DoneAttacking();
    // Follows DoneAttacking() under the same test, so it runs even if that call has just switched
    // states.
    attackState2->SequenceOfDefense();
  }
  if (currentState == rageState.get()) rageState->NextAttack();
  // Rock merely arms its wait here and UpdateState() throws later, whereas rage attacks at once.
  if (currentState == rockState.get()) rockState->NextAttack2();
}

// Gets a raging bag attacking again after RageState::SequenceOfDefense(), which sets the defence
// flags but starts no attack.
void StatePatternEnemy::BlockingDone() {
  RecordCall(calls, kOwner, "BlockingDone");
  if (currentState == attackState2.get()) {
    attackState2->BlockingDone();
  } else if (currentState == rageState.get()) {
    rageState->NextAttack();
  }
}

void StatePatternEnemy::InterruptedAttack() {
  RecordCall(calls, kOwner, "InterruptedAttack");
  if (currentState == attackState2.get()) attackState2->InterruptedAttack();
}

void StatePatternEnemy::PunishAttack() {
  RecordCall(calls, kOwner, "PunishAttack");
  if (currentState == attackState2.get()) attackState2->BagPunished();
}

void StatePatternEnemy::ChangeSeqNr() {
  RecordCall(calls, kOwner, "ChangeSeqNr");
  if (currentState == attackState2.get()) attackState2->combinationNumber = attackState2->ChangeNumber();
}

void StatePatternEnemy::ResetHurt() {
  RecordCall(calls, kOwner, "ResetHurt");
  if (currentState == attackState2.get()) attackState2->ResetAfterHurt();
}

void StatePatternEnemy::PlayerGotHurt() {
  RecordCall(calls, kOwner, "PlayerGotHurt");
  if (currentState == attackState2.get()) attackState2->PlayerHurt();
}

void StatePatternEnemy::PlayerHurtDuringRage() {
  RecordCall(calls, kOwner, "PlayerHurtDuringRage");
  if (currentState == attackState2.get()) attackState2->PlayerHurtDuringRage();
}

void StatePatternEnemy::RhythmBroken() {
  RecordCall(calls, kOwner, "RhythmBroken");
  if (currentState == attackState2.get()) attackState2->RhythmBroken();
}

void StatePatternEnemy::PlayerAttackingDone() {
  RecordCall(calls, kOwner, "PlayerAttackingDone");
  if (currentState == attackState2.get()) attackState2->PlayerAttackingDone();
}
