#pragma once
// The pairs of boxes that touched at recent contact checks, keyed by the boxes' creation indexes
// (stable and never reused), with the check at which each was last seen.
//
// A flat open-addressing table: a persistent pair costs one probe a check and nothing is
// allocated while the set of touching pairs stays the same size. Entries of pairs that ended, or
// of boxes that are gone, are not removed one by one: they go in one pass when the table would
// have to grow, so the table stays about twice the size of the live pairs.
#include <cstdint>
#include <vector>

namespace engine {

class ContactPairs {
 public:
  // Records that the pair (lower, higher) touches at check `check` (checks count up from 1)
  // and returns the check at which it was seen before, or 0 for a pair never seen.
  std::uint64_t Touch(std::uint64_t lower, std::uint64_t higher, std::uint64_t check);
  // Entries kept, live or not yet swept.
  std::size_t size() const { return count_; }
  std::size_t capacity() const { return slots_.size(); }

 private:
  struct Slot {
    std::uint64_t lower = 0;  // 0: empty (creation indexes start at 1)
    std::uint64_t higher = 0;
    std::uint64_t seen = 0;
  };
  std::size_t Home(std::uint64_t lower, std::uint64_t higher) const;
  // Drops every pair not seen at `check` or the one before, and grows when the live ones fill
  // more than a quarter of the table.
  void Rebuild(std::uint64_t check);
  void Place(const Slot& slot);

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace engine
