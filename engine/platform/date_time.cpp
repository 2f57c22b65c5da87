/*
 * Converts between calendar fields, fixed-format text and a single count of seconds since 1970.
 * Text is checked for shape, cut into numbers and passed through the same range checks as separate
 * parts before it becomes a day count. Going back, the count is split into whole days and a rest,
 * and the days into year, month and day. Results outside years 1 to 9999 are clamped on the
 * arithmetic paths and refused on the parsing paths.
 */
#include "engine/platform/date_time.h"

#include <cstdio>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
// "MM/dd/yyyy HH:mm:ss": the position of each separator; every other position is a digit.
constexpr std::string_view kPattern = "00/00/0000 00:00:00";

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1..12, because it indexes the table directly; FromParts checks it
// first.
int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 01/01/1970 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the previous year and the leap
  // day falls at the very end.
  y -= m <= 2;
  // Rounds down for negative years too, which keeps yearOfEra within 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days, and 719468 moves day 0 to 1970. For 01/01/1970, y becomes
  // 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080, so 584388 + 135080 - 719468 =
  // 0.
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil, using the same March-based years; day 0 gives era 4, yearOfEra 369
// and mp 10, which is 01/01/1970.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

// Only called on text that HasShape approved.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  int out = 0;
  for (std::size_t i = at; i < at + count; ++i) out = out * 10 + (text[i] - '0');
  return out;
}

bool HasShape(std::string_view text) {
  if (text.size() != kPattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool wantDigit = kPattern[i] == '0';
    const bool isDigit = text[i] >= '0' && text[i] <= '9';
    // A digit where a separator belongs fails as surely as a letter where a digit belongs, and a
    // separator must be the exact character.
    if (wantDigit != isDigit || (!wantDigit && text[i] != kPattern[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  if (year < kMinYear || year > kMaxYear || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const std::int64_t days = DaysFromCivil(year, month, day);
  return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  if (seconds >= kMinUnixSeconds && seconds <= kMaxUnixSeconds) return DateTime(seconds);
  Log::Warn("DateTime: " + std::to_string(seconds) + " s since 1970 is outside years 1..9999; clamped");
  return DateTime(seconds < kMinUnixSeconds ? kMinUnixSeconds : kMaxUnixSeconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (!HasShape(text)) return std::nullopt;
  // The text puts the month first, so the year is read from position 6. Shape alone lets
  // 02/30/2024 through; FromParts rejects it.
  return FromParts(Digits(text, 6, 4), Digits(text, 0, 2), Digits(text, 3, 2), Digits(text, 11, 2),
                   Digits(text, 14, 2), Digits(text, 17, 2));
}

DateTime::Civil DateTime::civil() const {
  // Floor division: seconds before 1970 still belong to the day they fall in.
  std::int64_t days = unix_ / kSecondsPerDay;
  std::int64_t rest = unix_ % kSecondsPerDay;
  // Division truncates toward zero, so -1 gives day 0 and rest -1; the correction makes it day -1
  // and 86399, which is 12/31/1969 23:59:59.
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  Civil c{};
  CivilFromDays(days, c.year, c.month, c.day);
  c.hour = static_cast<int>(rest / 3600);
  c.minute = static_cast<int>(rest / 60 % 60);
  c.second = static_cast<int>(rest % 60);
  return c;
}

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }
int DateTime::hour() const { return civil().hour; }
int DateTime::minute() const { return civil().minute; }
int DateTime::second() const { return civil().second; }

std::string DateTime::ToString() const {
  const Civil c = civil();
  char text[32];
  // The range limits keep the year to four digits, so the text is 19 characters and fits the
  // buffer.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, c.hour, c.minute,
                c.second);
  return text;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
  // Compared against the room left, so the sum itself can never overflow.
  if (seconds > kMaxUnixSeconds - unix_ || seconds < kMinUnixSeconds - unix_) {
    Log::Warn("DateTime: adding " + std::to_string(seconds) + " s to " + ToString() +
              " leaves years 1..9999; clamped");
    return DateTime(seconds > 0 ? kMaxUnixSeconds : kMinUnixSeconds);
  }
  return DateTime(unix_ + seconds);
}

}  // namespace engine
