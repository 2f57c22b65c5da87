#pragma once
// The opponent's fixed attack data: the 46 entries every attacking state plays from, and the
// three-blow rows of the memory attacks.
#include <array>

#include "opponent/attack_sequence.h"

namespace AttackTable {
inline constexpr int kEntries = 46;
inline constexpr int kFirstMemoryRow = 1;
inline constexpr int kLastMemoryRow = 24;

std::array<AttackSequence, kEntries> AllAttacks();
// Row n of the memory combinations; any number outside 1..24 gives the default row.
AttackSequence MemoryCombination(int n);
}  // namespace AttackTable
