#pragma once
// The games service's leaderboard and achievements, named in the game's code and mapped to the
// identifiers of assets/services.json. Scoped, so the service's leaderboard is never mistaken
// for the local high-score table (`Leaderboard`).
#include <string>
#include <string_view>

namespace engine {
class GamesService;
}
struct ServicesSettings;

enum class ServiceLeaderboard { LeaderBoard };

// One per challenge, in challenge order.
enum class ServiceAchievement {
  Tutorial,
  CoolAid,
  Stylin,
  SkillsthatKills,
  OneKick10000Times,
  Demon,
  TheBigDipper,
  The10thChamberofPellorin,
  PerfectLegend,
};
inline constexpr int kServiceAchievementCount = 9;

std::string_view NameOf(ServiceAchievement achievement);
std::string IdOf(ServiceLeaderboard board, const ServicesSettings& settings);
// The prefix followed by the lower-cased name: "achievement_tutorial".
std::string IdOf(ServiceAchievement achievement, const ServicesSettings& settings);
// The challenges' way to the games service.
void UnlockAchievement(engine::GamesService& games, ServiceAchievement achievement,
                       const ServicesSettings& settings);
