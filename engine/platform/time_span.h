#pragma once
// A length of time in whole seconds (date-times here have one-second resolution).
//
// Parts follow the sign of the span and truncate toward zero: -90 s is 0 h, -1 min, -30 s.
#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t seconds) : seconds_(seconds) {}
  static constexpr TimeSpan FromHours(std::int64_t hours) { return TimeSpan(hours * kSecondsPerHour); }

  constexpr std::int64_t totalSeconds() const { return seconds_; }
  // Parts: whole days, then hours 0..23, minutes 0..59, seconds 0..59 of what remains.
  constexpr std::int64_t Days() const { return seconds_ / kSecondsPerDay; }
  constexpr int Hours() const { return static_cast<int>(seconds_ / kSecondsPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(seconds_ / 60 % 60); }
  constexpr int Seconds() const { return static_cast<int>(seconds_ % 60); }
  // Totals with fractions: a span of 30 h 20 min has TotalHours 30.33...
  constexpr double TotalSeconds() const { return static_cast<double>(seconds_); }
  constexpr double TotalMinutes() const { return static_cast<double>(seconds_) / 60.0; }
  constexpr double TotalHours() const { return static_cast<double>(seconds_) / kSecondsPerHour; }
  constexpr double TotalDays() const { return static_cast<double>(seconds_) / kSecondsPerDay; }

  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr std::int64_t kSecondsPerHour = 3600;
  static constexpr std::int64_t kSecondsPerDay = 86400;
  std::int64_t seconds_ = 0;
};

}  // namespace engine
