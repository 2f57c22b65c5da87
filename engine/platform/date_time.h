#pragma once
// A UTC date and time to the second, from 01/01/0001 00:00:00 to 12/31/9999 23:59:59.
//
// Text is always "MM/dd/yyyy HH:mm:ss": zero-padded, 24-hour, no locale. Parse accepts exactly
// that and reports anything else (wrong shape, a month 13, 30 February, trailing text) as
// nothing. Arithmetic that would leave the range stops at its end (logged).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/time_span.h"

namespace engine {

class DateTime {
 public:
  // Seconds since 01/01/1970 00:00:00 of the first and last representable second.
  static constexpr std::int64_t kMinUnixSeconds = -62135596800;
  static constexpr std::int64_t kMaxUnixSeconds = 253402300799;

  // 01/01/0001 00:00:00.
  constexpr DateTime() = default;
  // Nothing when a part is out of range (month 1..12, day within the month, hour 0..23, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
  // Clamped into the representable range (logged).
  static DateTime FromUnixSeconds(std::int64_t seconds);
  static std::optional<DateTime> Parse(std::string_view text);

  std::string ToString() const;
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  std::int64_t unixSeconds() const { return unix_; }

  DateTime AddSeconds(std::int64_t seconds) const;
  DateTime operator+(TimeSpan span) const { return AddSeconds(span.totalSeconds()); }
  TimeSpan operator-(DateTime earlier) const { return TimeSpan(unix_ - earlier.unix_); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  struct Civil {
    int year, month, day, hour, minute, second;
  };
  constexpr explicit DateTime(std::int64_t unix) : unix_(unix) {}
  Civil civil() const;

  std::int64_t unix_ = kMinUnixSeconds;
};

}  // namespace engine
