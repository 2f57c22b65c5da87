#pragma once
// Reads a stored UTC date-time ("VendingTimeOut", "RepairStartTime", "FreeShopItemTime").
//
// A stored time is only ever a point we wait from, so a bad one must never hand out a restock or
// a free item early: a text that does not parse, or one later than now (the device clock was set
// back), is logged, rewritten with now and counted from now. An absent key counts from now too;
// whether that now is stored is the caller's choice.
#include <string_view>

#include "engine/platform/date_time.h"

namespace engine {
class Clock;
class Prefs;
}  // namespace engine

class StoredTime {
 public:
  enum class WhenAbsent { UseNow, StoreNow };

  static engine::DateTime Read(engine::Prefs& prefs, const engine::Clock& clock, std::string_view key,
                               WhenAbsent whenAbsent);
  // Whole hours from `since` to now: the whole span, never its 0..23 hour part.
  static std::int64_t WholeHoursSince(const engine::Clock& clock, engine::DateTime since);
};
