#include "opponent/attack_state2.h"

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/obstacle_state.h"
#include "opponent/rage_state.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr float kCoolDownEnd = 240;      // s of main-state time a rage or stone cool-down lasts
constexpr float kHurtAnswer = 1.2f;      // s after the first hit of a run, a new window opens
constexpr float kDefenceWindow = 1.8f;   // s a window holds before it attacks
constexpr float kFastPace = 4.2f;        // s between paced attacks from attack pace 3
constexpr float kSlowPace = 20.2f;       // s between paced attacks below it
constexpr int kFastPaceFrom = 3;
constexpr float kEndDelay = 2;           // s of knock-out seen before the end state
constexpr int kOpeningRowEnd = 9;        // exclusive: the first memory row is drawn from 0..8
constexpr int kCombinationEnd = 24;      // exclusive
constexpr int kDefenceKinds = 4;
constexpr int kTauntOutOf = 11;
constexpr int kTauntBelow = 6;
}  // namespace

float AttackState2::Delta() const { return enemy.time().deltaTime; }
Bag* AttackState2::TheBag() const { return enemy.BagOrNull(); }

void AttackState2::UpdateState() {
  // A knocked-out fighter gets no more blows, guards or specials: only the count to the end.
  if (Player* fighter = enemy.player.get(); fighter != nullptr && fighter->KnockOutBool) {
    ToEndState();
    return;
  }
  if (doOnce2) {
    combinationNumber = enemy.random().Range(0, kOpeningRowEnd);
    SequenceOfDefense();
    doOnce2 = false;
  }
  if (waitForStoned) {
    stonedOnBreakTimer += Delta();
    if (stonedOnBreakTimer > kCoolDownEnd) {
      waitForStoned = false;
      stonedOnBreakTimer = 0;
    }
  }
  if (waitForRageState) {
    waitForRageStateTimer += Delta();
    if (waitForRageStateTimer > kCoolDownEnd) {
      waitForRageState = false;
      waitForRageStateTimer = 0;
    }
  }
  if (duringHurt) {
    hurtTimer += Delta();
    if (hurtTimer > kHurtAnswer) {
      SequenceOfDefense();
      duringHurt = false;
      hurtTimer = 0;
    }
  }
  if (waitForNextObstacleState) waitForNextObstacleStateTimer += Delta();
  if (defenseWaitTimerStart) {
    defenseWaitTimer += Delta();
    if (defenseWaitTimer > kDefenceWindow && playerAttackingDoneBl) {
      // The window closes before the attack starts: an attack cut in its first step (a stunned
      // bag, a hit in the same frame) reports at once and opens the next window, and closing
      // this one afterwards would drop that window, leaving the bag idle until its slow pace
      // clock, up to 20 s.
      defenseWaitTimer = 0;
      blocking = false;
      defenseWaitTimerStart = false;
      SequenceOfAttacks();
    } else {
      blocking = true;
    }
  }
  if (justDidAtk) {
    atkTimer += Delta();
    const float pace = enemy.cpuDifficulty >= kFastPaceFrom ? kFastPace : kSlowPace;
    if (atkTimer > pace) {
      justDidAtk = false;
      atkTimer = 0;
      SequenceOfAttacks();
    }
  }
}

void AttackState2::ToEndState() {
  endTimer += Delta();
  if (endTimer >= kEndDelay) EnemyStateBase::ToEndState();
}

void AttackState2::ToObstacleState() {
  EnemyStateBase::ToObstacleState();
  enemy.obstacleState->Ready();
}

void AttackState2::ToObstacleState2() { EnemyStateBase::ToObstacleState(); }

void AttackState2::ToRageState() {
  EnemyStateBase::ToRageState();
  enemy.rageState->doOnce = true;
  enemy.rageState->RageInit();
}

void AttackState2::ToRockState() { EnemyStateBase::ToRockState(); }

void AttackState2::WaitNextSpecial(int i) {
  if (i == 1) {
    waitForRageState = true;
  } else {
    waitForStoned = true;
  }
}

void AttackState2::SequenceOfDefense() {
  enemy.ShowColour(StateColour::kDefence);
  defenseWaitTimerStart = true;
  const int d = enemy.random().Range(0, kDefenceKinds);
  Bag* owner = TheBag();
  if (owner == nullptr) return;
  owner->dodgeHeavies = true;
  switch (d) {
    case 0:
      BlockIncomingHits();
      break;
    case 1:
      owner->timeToBlock = true;
      owner->dodgeOnThree = true;
      break;
    case 2:
      owner->timeToBlock = true;
      owner->dodgeOnTwo = true;
      break;
    default:
      owner->timeToBlock = true;
      owner->blockNuppercut = true;
      break;
  }
}

void AttackState2::BlockIncomingHits() {
  if (Bag* owner = TheBag()) owner->timeToBlock = true;
  blocking = true;
}

void AttackState2::StopBlocking() {
  blocking = false;
  if (Bag* owner = TheBag()) {
    owner->dodgeOnTwo = false;
    owner->dodgeOnThree = false;
    owner->blockNuppercut = false;
  }
}

void AttackState2::BagHurt() {
  duringHurt = true;
  enemy.ShowColour(StateColour::kHurt);
}

void AttackState2::BagHurtDone() {
  enemy.ShowColour(StateColour::kYellow);
  if (enemy.random().Range(0, 2) == 1) {
    SequenceOfAttacks();
  } else {
    SequenceOfDefense();
  }
}

void AttackState2::BagPunished() {
  enemy.ShowColour(StateColour::kPunished);
  combinationNumber = ChangeNumber();
}

int AttackState2::ChangeNumber() {
  int next = enemy.random().Range(0, kCombinationEnd);
  while (next == combinationNumber) next = enemy.random().Range(0, kCombinationEnd);
  return next;
}

void AttackState2::InterruptedAttack() { SequenceOfDefense(); }
void AttackState2::ResetAfterHurt() { SequenceOfDefense(); }
void AttackState2::DoneAttacking() { ++attacksDone; }

void AttackState2::BlockingDone() {
  StopBlocking();
  blocking = false;
}

void AttackState2::PlayerAttackingDone() {
  playerAttackingDoneBl = true;
  if (blocking) {
    defenseWaitTimerStart = false;
    SequenceOfAttacks();
  } else {
    SequenceOfDefense();
  }
}

void AttackState2::PlayerHurt() {
  if (enemy.random().Range(0, kTauntOutOf) < kTauntBelow) {
    if (Bag* owner = TheBag()) owner->PopOff();
  }
}

void AttackState2::PlayerHurtDuringRage() {
  if (Bag* owner = TheBag()) owner->PopOff();
}

void AttackState2::RhythmBroken() { enemy.ShowColour(StateColour::kClear); }

void AttackState2::BlockAllHeal() {
  if (Bag* owner = TheBag()) owner->BlockAllMethodPrime();
}

void AttackState2::ChangeBagType(int type) {
  if (type == 3) ToRockState();
}

void AttackState2::DecideFirstAction() {
  combinationNumber = enemy.random().Range(0, kOpeningRowEnd);
  SequenceOfDefense();
}

void AttackState2::DecideNextAction(int n) {
  if (n == 0) return;
  if (enemy.random().Range(0, 3) == 0) {
    SequenceOfAttacks();
  } else {
    SequenceOfDefense();
  }
}

void AttackState2::TurnBlocksOff() {
  if (Bag* owner = TheBag()) {
    owner->BlockHighOff();
    owner->BlockLowOff();
  }
}

bool AttackState2::BlockIncomingAttack(float timeLeft) {
  if (timeLeft <= 0) return false;
  BlockIncomingHits();
  return true;
}
