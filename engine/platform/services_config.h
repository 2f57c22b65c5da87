#pragma once
// How the local platform services behave in this run.
//
// Player builds always run interactive test ads and an online games service; only a developer
// build reads the --ads=, --games= and --ad-seconds= flags, so a player can never script away an
// ad. A bad value is logged and the default kept.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AdMode { Interactive, Finish, Skip, Fail, Unavailable, Manual };
enum class GamesMode { Online, Offline };

std::optional<AdMode> ParseAdMode(std::string_view text);
std::optional<GamesMode> ParseGamesMode(std::string_view text);
const char* ToString(AdMode mode);
const char* ToString(GamesMode mode);

struct ServicesConfig {
  static constexpr double kDefaultAdSeconds = 3;
  // Longer than any test ad needs; keeps a typo from blocking a run for hours.
  static constexpr double kMaxAdSeconds = 600;

  AdMode ads = AdMode::Interactive;
  GamesMode games = GamesMode::Online;
  double adSeconds = kDefaultAdSeconds;
  // The user-data folder; the games service appends its records there. Empty: memory only.
  std::string dataFolder;

  // Reads the service flags of a developer build from the command line.
  static ServicesConfig FromArgs(const std::vector<std::string>& args, bool developerBuild);
  // Applies one "--name=value" flag; false when the flag is not a service flag.
  bool ApplyFlag(std::string_view flag);
};

}  // namespace engine
