/*
 * Remembers when each pair of boxes last touched, in a hash table with linear probing. Touch looks
 * a pair up or inserts it, and first calls Rebuild when the table is half full. Rebuild re-places
 * the recent pairs and drops the stale ones.
 */
#include "engine/physics/contact_pairs.h"

namespace engine {
namespace {

constexpr std::size_t kInitialSlots = 64;

}  // namespace

std::size_t ContactPairs::Home(std::uint64_t lower, std::uint64_t higher) const {
  // Multiplicative mixing: creation indexes are small and dense, the high bits spread them.
  const std::uint64_t h = (lower * 0x9E3779B97F4A7C15ull) ^ (higher * 0xC2B2AE3D27D4EB4Full);
  // The mask works as a modulo only because the slot count is a power of two: 64, then doubled.
  return static_cast<std::size_t>(h ^ (h >> 29)) & (slots_.size() - 1);
}

std::uint64_t ContactPairs::Touch(std::uint64_t lower, std::uint64_t higher, std::uint64_t check) {
  // Keeps half the slots empty, so the probe below ends. With 64 slots, 32 entries trigger it.
  if ((count_ + 1) * 2 > slots_.size()) Rebuild(check);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Home(lower, higher);; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.lower == lower && slot.higher == higher) {
      const std::uint64_t before = slot.seen;
      slot.seen = check;
      return before;
    }
    if (slot.lower == 0) {
      slot = {lower, higher, check};
      ++count_;
      return 0;
    }
  }
}

void ContactPairs::Place(const Slot& slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = Home(slot.lower, slot.higher);
  while (slots_[i].lower != 0) i = (i + 1) & mask;
  slots_[i] = slot;
  ++count_;
}

void ContactPairs::Rebuild(std::uint64_t check) {
  std::vector<Slot> old;
  old.swap(slots_);
  std::size_t live = 0;
  for (const Slot& s : old) {
    // At check 10, pairs seen at 9 or 10 stay.
    if (s.lower != 0 && s.seen + 1 >= check) ++live;
  }
  std::size_t size = old.empty() ? kInitialSlots : old.size();
  while ((live + 1) * 4 > size) size *= 2;
  slots_.assign(size, Slot{});
  count_ = 0;
  for (const Slot& s : old) {
    if (s.lower != 0 && s.seen + 1 >= check) Place(s);
  }
}

}  // namespace engine
