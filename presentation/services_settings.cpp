/*
 * Loads the service settings over built-in defaults. Load starts from a default object and returns
 * it untouched when the file cannot be opened, parsed or used as an object; otherwise Read
 * replaces the fields one by one, so one bad entry does not cost the others.
 */
#include "presentation/services_settings.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/parse_excerpt.h"

namespace {
using Json = nlohmann::json;

void Warn(const std::string& path, const std::string& why) {
  engine::Log::Warn("ServicesSettings: '" + path + "' " + why + "; the built-in values are used");
}

// Handles bool and string fields only. An absent key keeps the default silently; a wrong type or
// an empty string keeps it with a warning.
template <class T>
void Read(const Json& root, const char* key, T& out, const std::string& path) {
  if (!root.contains(key)) return;
  const Json& value = root[key];
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) {
      out = value.get<bool>();
      return;
    }
  } else {
    if (value.is_string() && !value.get<std::string>().empty()) {
      out = value.get<std::string>();
      return;
    }
  }
  engine::Log::Warn("ServicesSettings: '" + path + "' entry \"" + key + "\" is not usable; its built-in value is kept");
}
}  // namespace

std::string ServicesSettings::DefaultPath() { return std::string(DOJO_SOURCE_DIR) + "/assets/services.json"; }

ServicesSettings ServicesSettings::Load(const std::string& path) {
  ServicesSettings settings;
  std::ifstream in(path);
  if (!in) {
    Warn(path, "cannot be read");
    return settings;
  }
  Json root;
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The parser counts bytes from 1, so byte 5 becomes offset 4; 0 stays 0 instead of wrapping
    // round.
    Warn(path, "is not valid JSON at " + engine::DescribeJsonError(text, e.byte > 0 ? e.byte - 1 : 0, e.what()));
    return settings;
  } catch (const Json::exception& e) {
    Warn(path, "is not valid JSON (" + engine::EscapedExcerpt(e.what(), 160) + ")");
    return settings;
  }
  // Valid JSON may still be an array or a plain value, which has no named entries to read.
  if (!root.is_object()) {
    Warn(path, "holds no object");
    return settings;
  }
  Read(root, "androidId", settings.androidId, path);
  Read(root, "appleId", settings.appleId, path);
  Read(root, "adTestMode", settings.adTestMode, path);
  Read(root, "leaderboard", settings.leaderboard, path);
  Read(root, "achievementPrefix", settings.achievementPrefix, path);
  Read(root, "termsUrl", settings.termsUrl, path);
  Read(root, "privacyUrl", settings.privacyUrl, path);
  return settings;
}

const ServicesSettings& ServicesSettings::Game() {
  // A function-local static is initialised on the first call only, so later edits to the file go
  // unseen until a restart.
  static const ServicesSettings settings = Load(DefaultPath());
  return settings;
}
