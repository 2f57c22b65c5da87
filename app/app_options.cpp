#include "app/app_options.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace {
constexpr std::string_view kDataDirFlag = "--data-dir";

// Flags that the services configuration and the data folder read for themselves.
bool IsReadElsewhere(std::string_view a) {
  return a.starts_with("--ads=") || a.starts_with("--games=") || a.starts_with("--ad-seconds=") ||
         a.starts_with("--data-dir=");
}

std::int64_t ParseFrames(const char* text, std::int64_t fallback) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < 0) {
    engine::Log::Warn(std::string("app: bad frame count '") + text + "'");
    return fallback;
  }
  return v;
}

}  // namespace

AppOptions AppOptions::Parse(int argc, char** argv) {
  AppOptions o;
#ifdef DOJO_DEV_BUILD
  o.developerBuild = true;
#endif
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    o.args.emplace_back(a);
    const bool hasValue = i + 1 < argc;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--dev") {
      o.developerBuild = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--frames" && hasValue) {
      o.frames = ParseFrames(argv[++i], o.frames);
    } else if (a == "--screenshot" && hasValue) {
      o.screenshot = argv[++i];
    } else if (a == kDataDirFlag && hasValue) {
      o.args.emplace_back(argv[++i]);
    } else if (!IsReadElsewhere(a)) {
      engine::Log::Warn("app: unknown argument '" + std::string(a) + "' ignored");
    }
  }
  return o;
}
