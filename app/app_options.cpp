#include "app/app_options.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace {
constexpr std::string_view kDataDirFlag = "--data-dir=";
constexpr const char* kGameFolder = "dojo";

bool IsServiceFlag(std::string_view a) {
  return a.starts_with("--ads=") || a.starts_with("--games=") || a.starts_with("--ad-seconds=");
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

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return (v != nullptr && *v != '\0') ? std::string(v) : fallback;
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
    } else if (a == "--frames" && hasValue) {
      o.frames = ParseFrames(argv[++i], o.frames);
    } else if (a == "--screenshot" && hasValue) {
      o.screenshot = argv[++i];
    } else if (a == "--data-dir" && hasValue) {
      o.dataDir = argv[++i];
    } else if (a.starts_with(kDataDirFlag)) {
      o.dataDir = a.substr(kDataDirFlag.size());
    } else if (!IsServiceFlag(a)) {
      engine::Log::Warn("app: unknown argument '" + std::string(a) + "' ignored");
    }
  }
  return o;
}

std::string AppOptions::ResolveDataFolder() const {
  if (!dataDir.empty()) return dataDir;
  const std::string fromEnv = EnvOr("DOJO_DATA_DIR", "");
  if (!fromEnv.empty()) return fromEnv;
  const std::string xdg = EnvOr("XDG_DATA_HOME", EnvOr("HOME", ".") + "/.local/share");
  return xdg + "/" + kGameFolder;
}
