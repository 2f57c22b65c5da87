/*
 * Turns a stored date-time text into a starting point no later than the present, and counts whole
 * hours from it. Read takes the clock once, then tests for a missing key, an unreadable text and a
 * future time, in that order. The last two go through RestartFromNow, which overwrites the key so
 * that the fault is not met again on the next read.
 */
#include "progression/stored_time.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/store/prefs.h"

namespace {
constexpr std::int64_t kSecondsPerHour = 3600;

engine::DateTime RestartFromNow(engine::Prefs& prefs, std::string_view key, engine::DateTime now,
                                const std::string& why) {
  engine::Log::Warn(std::string(key) + " " + why + ": counting from now");
  prefs.SetString(key, engine::Clock::Format(now));
  return now;
}
}  // namespace

engine::DateTime StoredTime::Read(engine::Prefs& prefs, const engine::Clock& clock, std::string_view key,
                                  WhenAbsent whenAbsent) {
  const engine::DateTime now = clock.UtcNow();
  if (!prefs.HasKey(key)) {
    engine::Log::Info(std::string(key) + " absent: counting from now");
    if (whenAbsent == WhenAbsent::StoreNow) prefs.SetString(key, engine::Clock::Format(now));
    return now;
  }
  const std::string text = prefs.GetString(key);
  const std::optional<engine::DateTime> stored = engine::Clock::Parse(text);
  if (!stored) return RestartFromNow(prefs, key, now, "\"" + text + "\" does not parse");
  if (*stored > now) return RestartFromNow(prefs, key, now, "\"" + text + "\" is later than now");
  return *stored;
}

std::int64_t StoredTime::WholeHoursSince(const engine::Clock& clock, engine::DateTime since) {
  // A started hour does not count: 7199 seconds give 1, 7200 give 2.
  return (clock.UtcNow() - since).totalSeconds() / kSecondsPerHour;
}
