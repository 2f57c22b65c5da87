#pragma once
// The world's wall clock: UTC now, to the second. The only reader of the system clock.
//
// Tests fix it (SetFixedNow) and move it (Advance); Advance on the system clock shifts it by an
// offset, which developer builds use to skip ahead. Text goes through DateTime's one fixed
// format, "MM/dd/yyyy HH:mm:ss".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"
#include "engine/platform/time_span.h"

namespace engine {

class Clock {
 public:
  DateTime UtcNow() const;

  void SetFixedNow(DateTime now);
  // Moves now by `seconds` (negative goes back); clamped at the ends of DateTime's range.
  void Advance(std::int64_t seconds);
  // Back to the system clock, with no offset.
  void UseSystemTime();
  bool fixed() const { return fixed_.has_value(); }

  static std::string Format(DateTime t) { return t.ToString(); }
  static std::optional<DateTime> Parse(std::string_view text) { return DateTime::Parse(text); }

 private:
  std::optional<DateTime> fixed_;
  std::int64_t offsetSeconds_ = 0;
};

}  // namespace engine
