// The main state's attacks: regular entries, memory attacks and the special-move pool.
#include <array>

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "opponent/attack_state2.h"
#include "opponent/bag.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr int kRegularEntryEnd = 7;  // exclusive: entries 0..6
constexpr int kSpecialBoundMin = 4;
constexpr int kSpecialBoundEnd = 9;  // exclusive: a special after the 4th to 8th attack
constexpr int kMemoryBoundMin = 4;
constexpr int kMemoryBoundEnd = 6;   // exclusive
constexpr float kObstacleGate = 60;  // s of main-state time between obstacle phases

// Codes 5, 7, 8 and 9 stand for special moves, while 32 to 40 are indexes into the attack table.
// The two spans do not overlap, so one pool can hold both.
constexpr int kObstacle = 5;
constexpr int kFeint = 7;
constexpr int kStone = 8;
constexpr int kRage = 9;
constexpr int kFirstEntryCode = 32;
constexpr int kLastEntryCode = 40;  // 40 plays its own entry too ("duffCity", "grab")
// Table entries played when a special is not open: 32 is a lone kUppercut, 36 a lone kSlamAtk and
// 35 a lone kGrab.
constexpr int kObstacleShut = 32;
constexpr int kStoneShut = 36;
constexpr int kRageShut = 35;

// One way to fill the pool. The guard points at the flag that lets a set in once, replace empties
// the pool first, and flags runs last; a null guard or flags skips that step.
struct PoolSet {
  int set;
  bool* (*guard)(AttackState2&);
  bool replace;
  std::vector<int> codes;
  void (*flags)(AttackState2&);
};

bool* DefGuard(AttackState2& s) { return &s.defAdded; }
bool* RageGuard(AttackState2& s) { return &s.rageAdded; }
bool* RockGuard(AttackState2& s) { return &s.rockAdded; }
bool* Def2Guard(AttackState2& s) { return &s.def2Added; }
void SetsRage(AttackState2& s) { s.rageAdded = true; }
void SetsRock(AttackState2& s) { s.rockAdded = true; }
void SetsBoth(AttackState2& s) { s.rageAdded = s.rockAdded = true; }
// With rageAdded cleared, set 2 can add its codes again after set 23 has cut the pool down to 36
// and 8.
void RockNotRage(AttackState2& s) {
  s.rockAdded = true;
  s.rageAdded = false;
}

const std::array<PoolSet, 15>& PoolSets() {
  static const std::array<PoolSet, 15> sets = {{
      {1, DefGuard, false, {32, 33, 34, 5}, nullptr},
      {2, RageGuard, false, {35, 9}, nullptr},
      {3, RockGuard, false, {36, 8}, nullptr},
      {4, Def2Guard, false, {7, 37, 38, 39, 40}, nullptr},
      {5, nullptr, false, {32, 33}, nullptr},
      {7, nullptr, true, {35, 9}, nullptr},
      {8, nullptr, true, {36, 8}, nullptr},
      {10, nullptr, false, {35, 9}, SetsRage},
      {11, nullptr, false, {36, 8}, SetsRock},
      {13, nullptr, false, {35, 9}, nullptr},
      {14, nullptr, false, {35, 9}, nullptr},
      {20, nullptr, true, {9, 35, 32, 33, 7}, nullptr},
      {21, nullptr, true, {8, 36, 32, 33, 37, 7}, nullptr},
      {22, nullptr, true, {35, 9, 36, 8}, SetsBoth},
      {23, nullptr, true, {36, 8}, RockNotRage},
  }};
  return sets;
}
const PoolSet kFinalPhase{24, nullptr, true, {35, 9, 36, 8, 7, 37, 38, 39, 40}, SetsBoth};
}  // namespace

// A number with no set, such as 6, leaves the pool and the flags as they were.
void AttackState2::SetSpecials(int set) {
  const PoolSet* found = set == kFinalPhase.set ? &kFinalPhase : nullptr;
  for (const PoolSet& entry : PoolSets()) {
    if (entry.set == set) found = &entry;
  }
  if (found == nullptr) return;
  if (found->guard != nullptr) {
    // The guard is a pointer into this state, so the flag tested is also the one raised. Set 10
    // raises rageAdded as well, so a later set 2 returns here.
    bool* guard = found->guard(*this);
    if (*guard) return;
    *guard = true;
  }
  if (found->replace) availableIndexes.clear();
  // Repeated codes are kept and weight the draw: set 5 after set 1 gives 32, 33, 34, 5, 32, 33, so
  // 32 fills two places of six.
  availableIndexes.insert(availableIndexes.end(), found->codes.begin(), found->codes.end());
  if (found->flags != nullptr) found->flags(*this);
}

void AttackState2::SequenceOfAttacks() {
  enemy.ShowColour(StateColour::kAttack);
  if (Bag* owner = TheBag()) {
    // SequenceOfDefense raises these two flags and StopBlocking does not lower them, so they are
    // cleared here before the attack.
    owner->timeToBlock = false;
    owner->dodgeHeavies = false;
  }
  StopBlocking();
  // Starts the pace clock in UpdateState, which calls this method again when the clock runs out. A
  // clock already running keeps its time.
  justDidAtk = true;
  ++regularAttacksDone;
  const int e = enemy.random().Range(0, kRegularEntryEnd);
  const int r = enemy.random().Range(kSpecialBoundMin, kSpecialBoundEnd);
  // The bound is drawn anew for each attack and the count includes this one. At 4 only a bound of
  // 4 lets a special through, one draw in five; at 8 no bound is higher, so the special is
  // certain.
  if (regularAttacksDone < r) {
    const int m = enemy.random().Range(kMemoryBoundMin, kMemoryBoundEnd);
    // The bound is 4 or 5, so a memory attack needs at least five finished attacks and is certain
    // here from six on.
    if (m < attacksDone) {
      if (Bag* owner = TheBag()) owner->MemoryAtk(combinationNumber);
      attacksDone = 0;
    } else {
      PlayEntry(e);
    }
    return;
  }
  if (availableIndexes.empty()) {
    // Exams 2, 5 and 8 and a list without a key give no specials: the regular attack stands in.
    engine::Log::Info("special pool empty");
    PlayEntry(e);
  } else {
    BagSpecialAttack();
  }
  regularAttacksDone = 0;
}

void AttackState2::PlayEntry(int entry) {
  if (entry < 0 || entry >= AttackTable::kEntries) {
    engine::Log::Info("attack entry " + std::to_string(entry) + " is outside the table");
    return;
  }
  if (Bag* owner = TheBag()) owner->SequencedAtk(enemy.allAttacks[static_cast<std::size_t>(entry)]);
}

void AttackState2::BagSpecialAttack() {
  if (availableIndexes.empty()) {
    engine::Log::Info("special pool empty");
    return;
  }
  const int pick = enemy.random().Range(0, static_cast<int>(availableIndexes.size()));
  const int code = availableIndexes[static_cast<std::size_t>(pick)];
  Bag* owner = TheBag();
  switch (code) {
    case kObstacle:
      // The timer begins at 70, so the first obstacle phase passes the 60 s gate without a wait.
      // After that the flag makes UpdateState count up from 0.
      if (waitForNextObstacleStateTimer >= kObstacleGate && currentBagType == 0 && ableToRocketMode) {
        waitForNextObstacleState = true;
        ToObstacleState();
        waitForNextObstacleStateTimer = 0;
      } else {
        PlayEntry(kObstacleShut);
      }
      return;
    case kFeint:
      if (owner != nullptr) owner->UppercutTrickery();
      return;
    case kStone:
      // Needs bag type 0 or 2 and no running cool-down; UpdateState lifts waitForStoned after 240
      // s.
      if (!waitForStoned && (currentBagType == 0 || currentBagType == 2)) {
        if (owner != nullptr) owner->ClobberingTime();
      } else {
        PlayEntry(kStoneShut);
      }
      return;
    case kRage:
      if (!waitForRageState && (currentBagType == 0 || currentBagType == 1)) {
        if (owner != nullptr) owner->SwitchRageOn();
      } else {
        PlayEntry(kRageShut);
      }
      return;
    default:
      if (code >= kFirstEntryCode && code <= kLastEntryCode) PlayEntry(code);
      return;
  }
}
