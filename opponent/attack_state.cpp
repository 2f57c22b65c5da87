/*
 * Draws once between attacking and defending. Defend raises the bag's guard flags and opens a
 * timed window, which ends in Attack either when UpdateState has counted more than 2.2 s or when
 * BlockDone is called. Attack hands one entry of the enemy's table to the bag.
 */
#include "opponent/attack_state.h"

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr float kDefenceWindow = 2.2f;  // s
constexpr int kEveryEleventh = 11;
constexpr int kEleventhEntry = 32;
}  // namespace

void AttackState::UpdateState() {
  enemy.ShowColour(StateColour::kHurt);
  if (!decided) {
    engine::Log::Info("next action");
    decided = true;
    if (enemy.random().Range(0, 2) == 0) {
      Attack();
    } else {
      Defend();
    }
  }
  if (defending) {
    defenceTimer += enemy.time().deltaTime;
    if (defenceTimer > kDefenceWindow) Attack();
  }
  EndAfterKnockOut(endTimer);
}

void AttackState::Attack() {
  defending = false;
  defenceTimer = 0;
  ++attacksThrown;
  int entry = kEleventhEntry;
  // Attacks 11, 22, 33 and so on play entry 32. The others draw from the enemy's slice cut to the
  // table: a slice of -3 to 60 gives entries 0 to 45.
  if (attacksThrown % kEveryEleventh != 0) {
    const int from = std::max(0, enemy.startingRangeOfAtks);
    const int to = std::min(AttackTable::kEntries, enemy.endRangeOfAtks);
    // An empty slice plays nothing, though the attack is already counted.
    if (to <= from) return;
    entry = enemy.random().Range(from, to);
  }
  if (Bag* owner = enemy.BagOrNull()) owner->SequencedAtk(enemy.allAttacks[static_cast<std::size_t>(entry)]);
}

void AttackState::Defend() {
  defending = true;
  defenceTimer = 0;
  if (Bag* owner = enemy.BagOrNull()) {
    owner->timeToBlock = true;
    owner->dodgeOnTwo = enemy.random().Range(0, 2) == 0;
    owner->dodgeHeavies = true;
  }
}

void AttackState::BlockDone() {
  engine::Log::Info("Bl done");
  if (Bag* owner = enemy.BagOrNull()) owner->timeToBlock = false;
  Attack();
}

void AttackState::PlayerHurt() {
  if (Bag* owner = enemy.BagOrNull()) owner->PopOff();
}
