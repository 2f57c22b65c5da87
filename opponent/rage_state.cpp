/*
 * Drives the raging bag. The first update launches a flurry through SequenceOfAttacks(); after
 * that, the events relayed by StatePatternEnemy choose the next attack or a defence, and updates
 * just watch for the knock-out.
 */
#include "opponent/rage_state.h"

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr int kFirstFlurryEntry = 17;
constexpr int kFlurryEntries = 9;   // entries 17..25
constexpr int kTauntOutOf = 10;
constexpr int kTauntBelow = 3;
constexpr int kDefenceKinds = 4;
}  // namespace

void RageState::UpdateState() {
  if (doOnce) {
    SequenceOfAttacks();
    doOnce = false;
  }
  EndAfterKnockOut(endTimer);
}

void RageState::RageInit() {
  if (Bag* owner = enemy.BagOrNull()) owner->timeToBlock = false;
}

void RageState::SequenceOfAttacks() {
  engine::Log::Info("SEQ ATKS");
  enemy.ShowColour(StateColour::kCyan);
  if (Bag* owner = enemy.BagOrNull()) {
    owner->timeToBlock = false;
    owner->dodgeHeavies = false;
  }
  BagFluryAttack();
}

void RageState::BagFluryAttack() {
  // The upper bound is exclusive, so k is 0..8 and the table entry 17..25; k = 4 throws entry 21.
  const int k = enemy.random().Range(0, kFlurryEntries);
  if (Bag* owner = enemy.BagOrNull()) owner->SequencedAtk(enemy.allAttacks[static_cast<std::size_t>(kFirstFlurryEntry + k)]);
}

void RageState::NextAttack() { BagFluryAttack(); }

void RageState::Taunt() {
  // Draws 0..9 and pops off on 0, 1 or 2, about three times in ten; a flurry follows either way.
  if (enemy.random().Range(0, kTauntOutOf) < kTauntBelow) {
    if (Bag* owner = enemy.BagOrNull()) owner->PopOff();
  }
  BagFluryAttack();
}

void RageState::BagHurtDone() {
  if (enemy.random().Range(0, 2) == 1) {
    SequenceOfAttacks();
  } else {
    SequenceOfDefense();
  }
}

void RageState::SequenceOfDefense() {
  // A draw of 0 adds no special reaction and leaves just the two general flags set. No attack
  // starts here; the next one waits for an event.
  const int d = enemy.random().Range(0, kDefenceKinds);
  Bag* owner = enemy.BagOrNull();
  if (owner == nullptr) return;
  owner->dodgeHeavies = true;
  owner->timeToBlock = true;
  if (d == 1) owner->dodgeOnThree = true;
  if (d == 2) owner->dodgeOnTwo = true;
  if (d == 3) owner->blockNuppercut = true;
}
