/*
 * Turns argv into an AppOptions in one left-to-right pass that stops at the first error, then
 * works out how many frames the run lasts. Flags with a separate value take it through TakeValue,
 * which advances the loop's own index; flags joined to their value by "=" are only checked here
 * and passed on in args. The helpers report failure by filling the shared error string, so it must
 * be empty when they are called.
 */
#include "app/app_options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/parse_excerpt.h"
#include "engine/platform/services_config.h"

namespace {
constexpr std::string_view kDataDirFlag = "--data-dir";
constexpr std::string_view kAdsFlag = "--ads=";
constexpr std::string_view kGamesFlag = "--games=";
constexpr std::string_view kAdSecondsFlag = "--ad-seconds=";
// Enough of a hostile argument to recognise it in the message.
constexpr std::size_t kShownArgumentBytes = 40;

std::string Quoted(std::string_view text) { return "'" + engine::EscapedExcerpt(text, kShownArgumentBytes) + "'"; }

// A value may not be missing or look like the next flag: "--frames --headless" is a mistake,
// not a frame count called "--headless".
bool TakeValue(int argc, char** argv, int& i, std::string_view flag, std::string& value, std::string& error) {
  // Only a double dash marks a flag, so "--frames -5" gets through here and is refused by
  // ParseFrames as out of range.
  if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--") || *argv[i + 1] == '\0') {
    error = std::string(flag) + " needs a value";
    return false;
  }
  // Moving the caller's index past the value keeps the loop from reading it as an argument of its
  // own.
  value = argv[++i];
  return true;
}

bool ParseFrames(std::string_view text, std::int64_t& out, std::string& error) {
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // A number too big for 64 bits leaves v at 0, so the error code has to be tested as well as the
  // range.
  if (ec == std::errc::result_out_of_range || (ec == std::errc() && end == text.data() + text.size() &&
                                               (v < 0 || v > AppOptions::kMaxFrames))) {
    error = "--frames " + Quoted(text) + " is out of range (0 to " + std::to_string(AppOptions::kMaxFrames) + ")";
    return false;
  }
  // Trailing text counts as a failure: "12x" parses as 12 but stops before the x. out is written
  // only on success.
  if (ec != std::errc() || end != text.data() + text.size()) {
    error = "--frames " + Quoted(text) + " is not a whole number of frames";
    return false;
  }
  out = v;
  return true;
}

// The service flags are applied by the services configuration; their values are checked here,
// so a typo stops the run instead of quietly running with the default.
bool CheckServiceFlag(std::string_view a, std::string& error) {
  if (a.starts_with(kAdsFlag) && !engine::ParseAdMode(a.substr(kAdsFlag.size()))) {
    error = "unknown ad mode in " + Quoted(a);
  } else if (a.starts_with(kGamesFlag) && !engine::ParseGamesMode(a.substr(kGamesFlag.size()))) {
    error = "unknown games mode in " + Quoted(a);
  } else if (a.starts_with(kAdSecondsFlag)) {
    const std::string v(a.substr(kAdSecondsFlag.size()));
    char* end = nullptr;
    const double s = v.empty() ? -1 : std::strtod(v.c_str(), &end);
    // The empty test comes first because end is still null then. strtod accepts "inf" and "nan",
    // which isfinite turns away.
    if (v.empty() || *end != '\0' || !std::isfinite(s) || s < 0) error = "--ad-seconds= needs seconds, not " + Quoted(v);
  } else if (a.starts_with(std::string(kDataDirFlag) + "=") && a.size() == kDataDirFlag.size() + 1) {
    error = "--data-dir= needs a folder";
  }
  return error.empty();
}

bool IsReadElsewhere(std::string_view a) {
  return a.starts_with(kAdsFlag) || a.starts_with(kGamesFlag) || a.starts_with(kAdSecondsFlag) ||
         a.starts_with(std::string(kDataDirFlag) + "=");
}

}  // namespace

AppOptions AppOptions::Parse(int argc, char** argv) {
  AppOptions o;
#ifdef DOJO_DEV_BUILD
  o.developerBuild = true;
#endif
  for (int i = 1; i < argc && o.error.empty(); ++i) {
    const std::string_view a = argv[i];
    o.args.emplace_back(a);
    std::string value;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--dev") {
      o.developerBuild = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--frames") {
      if (TakeValue(argc, argv, i, a, value, o.error)) ParseFrames(value, o.frames, o.error);
    } else if (a == "--screenshot") {
      if (TakeValue(argc, argv, i, a, value, o.error)) o.screenshot = value;
    } else if (a == kDataDirFlag) {
      // The loop has stored only the flag, so the folder is added after it to keep the pair
      // together in args.
      if (TakeValue(argc, argv, i, a, value, o.error)) o.args.push_back(value);
    } else if (IsReadElsewhere(a)) {
      CheckServiceFlag(a, o.error);
    } else {
      engine::Log::Warn("app: unknown argument " + Quoted(a) + " ignored");
    }
  }
  // Checked after the loop so the flags may come in either order. Unset frames are -1, so only an
  // explicit 0 fails.
  if (o.error.empty() && !o.screenshot.empty() && o.frames == 0) {
    o.error = "--screenshot needs at least one frame (--frames 1 or more)";
  }
  return o;
}

std::int64_t AppOptions::FramesToRun() const {
  if (frames >= 0) return frames;
  // Tested before headless: a headless screenshot without --frames runs 120 frames, not 600.
  if (!screenshot.empty()) return kDefaultScreenshotFrames;
  return headless ? kDefaultHeadlessFrames : -1;
}
