/*
 * Turns "--name=value" command-line flags into the settings that the local ad and games services
 * run with. FromArgs starts from the defaults and, in a developer build, hands each service flag
 * to ApplyFlag in order, so a later flag overrides an earlier one. Each value goes through a
 * parser that gives nullopt for bad text, which leaves the earlier setting in place and logs it.
 */
#include "engine/platform/services_config.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr std::string_view kAdsFlag = "--ads=";
constexpr std::string_view kGamesFlag = "--games=";
constexpr std::string_view kAdSecondsFlag = "--ad-seconds=";

struct AdModeName {
  AdMode mode;
  const char* name;
};
// Both ParseAdMode and ToString walk this table, so a mode without a row can't be parsed and
// prints as "?".
constexpr AdModeName kAdModes[] = {
    {AdMode::Interactive, "interactive"},
    {AdMode::Finish, "finish"},
    {AdMode::Skip, "skip"},
    {AdMode::Fail, "fail"},
    {AdMode::Unavailable, "unavailable"},
    {AdMode::Manual, "manual"},
};

bool IsServiceFlag(std::string_view a) {
  return a.starts_with(kAdsFlag) || a.starts_with(kGamesFlag) || a.starts_with(kAdSecondsFlag);
}

// strtod needs a terminated string, hence the copy. The whole text must be consumed: "3s" stops at
// the "s" and is refused, as are "inf" and "nan".
std::optional<double> ParseSeconds(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}
}  // namespace

std::optional<AdMode> ParseAdMode(std::string_view text) {
  for (const auto& m : kAdModes) {
    if (text == m.name) return m.mode;
  }
  return std::nullopt;
}

std::optional<GamesMode> ParseGamesMode(std::string_view text) {
  if (text == "online") return GamesMode::Online;
  if (text == "offline") return GamesMode::Offline;
  return std::nullopt;
}

const char* ToString(AdMode mode) {
  for (const auto& m : kAdModes) {
    if (m.mode == mode) return m.name;
  }
  return "?";
}

const char* ToString(GamesMode mode) { return mode == GamesMode::Online ? "online" : "offline"; }

// True means the flag was recognised, even when its value was bad and nothing changed.
bool ServicesConfig::ApplyFlag(std::string_view flag) {
  if (flag.starts_with(kAdsFlag)) {
    const auto v = flag.substr(kAdsFlag.size());
    if (auto m = ParseAdMode(v)) {
      ads = *m;
    } else {
      Log::Warn("services: unknown ad mode '" + std::string(v) + "', keeping " + ToString(ads));
    }
    return true;
  }
  if (flag.starts_with(kGamesFlag)) {
    const auto v = flag.substr(kGamesFlag.size());
    if (auto m = ParseGamesMode(v)) {
      games = *m;
    } else {
      Log::Warn("services: unknown games mode '" + std::string(v) + "', keeping " + ToString(games));
    }
    return true;
  }
  if (flag.starts_with(kAdSecondsFlag)) {
    const auto v = flag.substr(kAdSecondsFlag.size());
    if (auto s = ParseSeconds(v)) {
      // "900" becomes 600 and "-1" becomes 0; comparing with the parsed value logs only real
      // changes.
      adSeconds = std::clamp(*s, 0.0, kMaxAdSeconds);
      if (adSeconds != *s)
        Log::Warn("services: ad seconds " + std::string(v) + " clamped to " + std::to_string(adSeconds));
    } else {
      Log::Warn("services: bad ad seconds '" + std::string(v) + "', keeping " + std::to_string(adSeconds));
    }
    return true;
  }
  return false;
}

ServicesConfig ServicesConfig::FromArgs(const std::vector<std::string>& args, bool developerBuild) {
  ServicesConfig config;
  for (const auto& a : args) {
    if (!IsServiceFlag(a)) continue;
    if (!developerBuild) {
      // The other arguments were skipped silently above, so only service flags are reported here.
      Log::Warn("services: " + a + " needs a developer build; ignored");
      continue;
    }
    config.ApplyFlag(a);
  }
  return config;
}

}  // namespace engine
