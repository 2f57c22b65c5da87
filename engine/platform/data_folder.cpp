/*
 * Decides where the program keeps its data and creates that folder. Resolve takes the first source
 * that yields a path: the command line, then the environment, then a relative fallback with a
 * warning. It only computes the path; Create is the step that touches the disk.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOption = "--data-dir";
constexpr const char* kFolderName = "dojo";
constexpr const char* kFallbackFolder = "dojo-data";
constexpr const char* kPrefsFile = "settings.sqlite";

std::optional<std::string> NonEmpty(const DataFolder::Environment& environment, std::string_view name) {
  auto value = environment(name);
  // A variable set to an empty string counts as unset, so the search moves on to the next source.
  if (value && value->empty()) value.reset();
  return value;
}

}  // namespace

fs::path DataFolder::Resolve(int argc, char** argv) {
  return Resolve(argc, argv, [](std::string_view name) -> std::optional<std::string> {
    // The copy supplies the terminating null that getenv needs and a string_view does not
    // guarantee.
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  });
}

fs::path DataFolder::Resolve(int argc, char** argv, const Environment& environment) {
  if (auto fromArgs = FromCommandLine(argc, argv)) return *fromArgs;
  if (auto fromEnv = FromEnvironment(environment)) return *fromEnv;
  Log::Warn("DataFolder: neither DOJO_DATA_DIR, XDG_DATA_HOME nor HOME is set; using '" +
            std::string(kFallbackFolder) + "' in the working folder");
  return kFallbackFolder;
}

std::optional<fs::path> DataFolder::FromCommandLine(int argc, char** argv) {
  if (argv == nullptr) return std::nullopt;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] ? argv[i] : "";
    if (arg == kOption) {
      if (i + 1 < argc && argv[i + 1] && *argv[i + 1] != '\0') return fs::path(argv[i + 1]);
      // The loop goes on after a bad option, so a later valid one still wins.
      Log::Warn("DataFolder: --data-dir needs a folder; ignored");
    } else if (arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == '=') {
      // For "--data-dir=/tmp/a" the option is 10 characters, '=' sits at index 10 and the value
      // starts at 11.
      const std::string_view value = arg.substr(kOption.size() + 1);
      if (!value.empty()) return fs::path(std::string(value));
      Log::Warn("DataFolder: --data-dir= needs a folder; ignored");
    }
  }
  return std::nullopt;
}

std::optional<fs::path> DataFolder::FromEnvironment(const Environment& environment) {
  if (auto dir = NonEmpty(environment, "DOJO_DATA_DIR")) return fs::path(*dir);
  // A relative XDG_DATA_HOME is passed over and HOME is tried instead.
  if (auto xdg = NonEmpty(environment, "XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / kFolderName;
  }
  if (auto home = NonEmpty(environment, "HOME")) return fs::path(*home) / ".local" / "share" / kFolderName;
  return std::nullopt;
}

bool DataFolder::Create(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Tests the error code, not the return value, because create_directories also returns false when
  // the folder already exists.
  if (!ec) return true;
  Log::Warn("DataFolder: cannot create '" + folder.string() + "' (" + ec.message() + ")");
  return false;
}

fs::path DataFolder::PrefsPath(const fs::path& folder) { return folder / kPrefsFile; }

}  // namespace engine
