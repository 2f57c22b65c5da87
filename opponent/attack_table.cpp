/*
 * Holds the opponent's blows as fixed data and builds sequences from them on request. AllAttacks
 * gives a new array of 46 sequences of one to three blows, which the attacking states pick from by
 * index. MemoryCombination turns a number into a three-blow sequence from a separate constant
 * table. Neither keeps any changing state, so they can be called in any order.
 */
#include "opponent/attack_table.h"

#include <string_view>

#include "common/bag_names.h"

namespace {
using namespace BagAttackName;
using S = AttackSequence;
// The names are views while AttackSequence owns its strings, so each name is copied here.
std::string N(std::string_view v) { return std::string(v); }

// Views instead of strings let the whole row table be constexpr; the copying waits until a row is
// asked for.
struct Row {
  std::string_view first, second, third;
};
// Rows 17, 18, 21 and 22 put the straight punch before the low one, unlike rows 1 to 16.
constexpr std::array<Row, 25> kMemoryRows = {{
    {kDuffCity, kOverhead, kSmugPunchLow},  // the default row, also number 0
    {kDuffCity, kOverhead, kSmugPunchLow}, {kDuffCity, kOverhead, kSmugPunch},
    {kDuffCity, kOverhead, kQuessira},     {kDuffCity, kOverhead, kQuessiraH},
    {kDuffCity, kLowAtk, kSmugPunchLow},   {kDuffCity, kLowAtk, kSmugPunch},
    {kDuffCity, kLowAtk, kQuessira},       {kDuffCity, kLowAtk, kQuessiraH},
    {kLowAtk, kOverhead, kSmugPunchLow},   {kLowAtk, kOverhead, kSmugPunch},
    {kLowAtk, kOverhead, kQuessira},       {kLowAtk, kOverhead, kQuessiraH},
    {kLowAtk, kDuffCity, kSmugPunchLow},   {kLowAtk, kDuffCity, kSmugPunch},
    {kLowAtk, kDuffCity, kQuessira},       {kLowAtk, kDuffCity, kQuessiraH},
    {kOverhead, kDuffCity, kSmugPunch},    {kOverhead, kDuffCity, kSmugPunchLow},
    {kOverhead, kDuffCity, kQuessira},     {kOverhead, kDuffCity, kQuessiraH},
    {kOverhead, kLowAtk, kSmugPunch},      {kOverhead, kLowAtk, kSmugPunchLow},
    {kOverhead, kLowAtk, kQuessira},       {kOverhead, kLowAtk, kQuessiraH},
}};
}  // namespace

// The position of an entry matters, because the states address entries by number: 0 to 6 are the
// regular attacks, 32 to 40 the pool codes. A line inserted early would shift them all. The
// leading count must match the number of names. Entries 2 and 3 are equal, so kDuffCity alone
// comes up in two of the seven regular draws.
std::array<AttackSequence, AttackTable::kEntries> AttackTable::AllAttacks() {
  return {{
      S(1, N(kLowAtk)),
      S(1, N(kOverhead)),
      S(1, N(kDuffCity)),
      S(1, N(kDuffCity)),
      S(2, N(kOverhead), N(kDuffCity)),
      S(2, N(kDuffCity), N(kOverhead)),
      S(2, N(kLowAtk), N(kOverhead)),
      S(2, N(kOverhead), N(kLowAtk)),
      S(2, N(kDuffCity), N(kLowAtk)),
      S(2, N(kLowAtk), N(kDuffCity)),
      S(2, N(kSeqStart), N(kLowAtk)),
      S(2, N(kLowAtk), N(kSmugPunch)),
      S(2, N(kLowAtk), N(kSmugPunchLow)),
      S(2, N(kOverhead), N(kQuessiraH)),
      S(2, N(kOverhead), N(kQuessira)),
      S(2, N(kOverhead), N(kSmugPunch)),
      S(2, N(kOverhead), N(kSmugPunchLow)),
      S(3, N(kQuessira), N(kSmugPunch), N(kOverhead)),
      S(3, N(kDuffCity), N(kOverhead), N(kSmugPunch)),
      S(3, N(kOverhead), N(kDuffCity), N(kQuessira)),
      S(3, N(kSmugPunch), N(kOverhead), N(kDuffCity)),
      S(3, N(kOverhead), N(kSmugPunch), N(kQuessira)),
      S(3, N(kQuessira), N(kDuffCity), N(kOverhead)),
      S(3, N(kDuffCity), N(kQuessira), N(kSmugPunch)),
      S(3, N(kSmugPunch), N(kQuessira), N(kGrab)),
      S(3, N(kQuessira), N(kSmugPunch), N(kGrab)),
      S(3, N(kDuffCity), N(kOverhead), N(kGrab)),
      S(3, N(kOverhead), N(kDuffCity), N(kGrab)),
      S(3, N(kSmugPunch), N(kOverhead), N(kGrab)),
      S(3, N(kOverhead), N(kSmugPunch), N(kGrab)),
      S(3, N(kBlankerRollBl), N(kSlamAtk), N(kUppercut)),
      S(3, N(kUppercut), N(kBlankerRollBl), N(kGrab)),
      S(1, N(kUppercut)),
      S(1, N(kBlankerRollBl)),
      S(1, N(kUppercut)),
      S(1, N(kGrab)),
      S(1, N(kSlamAtk)),
      S(2, N(kUppercut), N(kSlamAtk)),
      S(2, N(kUppercut), N(kBlankerRollBl)),
      S(2, N(kQuessira), N(kGrab)),
      S(2, N(kDuffCity), N(kGrab)),
      S(2, N(kDuffCity), N(kUppercut)),
      S(2, N(kQuessira), N(kUppercut)),
      S(2, N(kOverhead), N(kUppercut)),
      S(2, N(kFakeOut), N(kDuffCity)),
      S(2, N(kUppercut), N(kGrab)),
  }};
}

AttackSequence AttackTable::MemoryCombination(int n) {
  // Checked before the cast, since -1 would turn into a huge index. Number 17 gives kOverhead,
  // kDuffCity, kSmugPunch; 25 falls back to row 0, which has the same blows as row 1.
  const bool known = n >= kFirstMemoryRow && n <= kLastMemoryRow;
  const Row& row = kMemoryRows[known ? static_cast<std::size_t>(n) : 0];
  return AttackSequence(3, N(row.first), N(row.second), N(row.third));
}
