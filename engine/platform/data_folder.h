#pragma once
// Where the player's data lives (the settings store and local service records).
//
// First match wins: the command-line option "--data-dir PATH" (or "--data-dir=PATH"), then the
// environment variable DOJO_DATA_DIR, then $XDG_DATA_HOME/dojo, then $HOME/.local/share/dojo.
// Empty values are skipped, and so is a relative XDG_DATA_HOME (the XDG rules say to ignore
// one). With none of them the folder is "dojo-data" under the working folder (logged).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;

  static std::filesystem::path Resolve(int argc, char** argv);
  // The same with the environment given by the caller (tests).
  static std::filesystem::path Resolve(int argc, char** argv, const Environment& environment);
  // Makes the folder and its parents; false (logged) when that fails.
  static bool Create(const std::filesystem::path& folder);
  // The settings store file inside `folder`.
  static std::filesystem::path PrefsPath(const std::filesystem::path& folder);

 private:
  static std::optional<std::filesystem::path> FromCommandLine(int argc, char** argv);
  static std::optional<std::filesystem::path> FromEnvironment(const Environment& environment);
};

}  // namespace engine
