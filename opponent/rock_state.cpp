/*
 * Repeats one combination on a timer. Opening() clears the bag's defences and draws the first
 * number, MemoryAttack() throws it and restarts the wait, and UpdateState() calls NextAttack()
 * when the wait is over.
 */
#include "opponent/rock_state.h"

#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr float kWaitMin = 6;   // s between armoured attacks, drawn anew every frame
constexpr float kWaitMax = 10;
constexpr int kOpeningRowMin = 1;
constexpr int kOpeningRowEnd = 24;  // exclusive
constexpr int kLaterRowEnd = 9;     // exclusive: later combinations 0..8
constexpr int kThrowsPerCombination = 2;  // more than this, a new combination
}  // namespace

void RockState::UpdateState() {
  if (doOnce) {
    Opening();
    doOnce = false;
  }
  if (waitForNext) {
    waitForNextTimer += enemy.time().deltaTime;
    // Since the limit is redrawn each frame, waits lean towards the short end: at 7 s about one
    // draw in four already lies below the timer, and past 10 s every draw does.
    if (waitForNextTimer > enemy.random().Range(kWaitMin, kWaitMax)) NextAttack();
  }
  EndAfterKnockOut(endTimer);
}

void RockState::Opening() {
  if (Bag* owner = enemy.BagOrNull()) {
    owner->timeToBlock = false;
    owner->dodgeHeavies = false;
    owner->blockNuppercut = false;
    owner->dodgeOnTwo = false;
    owner->dodgeOnThree = false;
  }
  combinationNumber = enemy.random().Range(kOpeningRowMin, kOpeningRowEnd);
  MemoryAttack();
}

void RockState::NextAttack() {
  waitForNextTimer = 0;
  waitForNext = false;
  enemy.ShowColour(StateColour::kGreen);
  // MemoryAttack() does the counting, so successive calls read 1, 2, 3; at 3 the number changes
  // and the count restarts.
  if (doneAtkNTimes > kThrowsPerCombination) {
    combinationNumber = ChangeNumber();
    doneAtkNTimes = 0;
  }
  MemoryAttack();
}

void RockState::MemoryAttack() {
  ++doneAtkNTimes;
  enemy.ShowColour(StateColour::kPunished);
  if (Bag* owner = enemy.BagOrNull()) owner->MemoryAtkRock(combinationNumber);
  waitForNext = true;
  waitForNextTimer = 0;
}

// Redraws until the number differs from the current one. An opening number such as 15 lies outside
// 0..8, so the first draw is then accepted.
int RockState::ChangeNumber() {
  enemy.ShowColour(StateColour::kWhite);
  int next = enemy.random().Range(0, kLaterRowEnd);
  while (next == combinationNumber) next = enemy.random().Range(0, kLaterRowEnd);
  return next;
}

void RockState::Taunt() {
  if (Bag* owner = enemy.BagOrNull()) owner->PopOff();
}

void RockState::Attack() { enemy.ShowColour(StateColour::kCyan); }
