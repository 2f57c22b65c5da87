/*
 * Turns the achievement and leaderboard enums into the service's identifiers. An achievement's
 * name is looked up by enum value, lower-cased behind the configured prefix, then passed to the
 * service.
 */
#include "presentation/service_ids.h"

#include <array>
#include <cctype>

#include "engine/platform/games_service.h"
#include "presentation/services_settings.h"

namespace {
// Indexed by the enum's value, so the order must match ServiceAchievement; a reordered entry would
// unlock the wrong achievement.
constexpr std::array<std::string_view, kServiceAchievementCount> kNames = {
    "Tutorial", "CoolAid",      "Stylin", "SkillsthatKills", "OneKick10000Times", "Demon",
    "TheBigDipper", "The10thChamberofPellorin", "PerfectLegend"};
}

std::string_view NameOf(ServiceAchievement achievement) {
  return kNames[static_cast<std::size_t>(achievement)];
}

std::string IdOf(ServiceLeaderboard /*board*/, const ServicesSettings& settings) { return settings.leaderboard; }

std::string IdOf(ServiceAchievement achievement, const ServicesSettings& settings) {
  std::string id = settings.achievementPrefix;
  // The unsigned char cast keeps tolower defined for negative chars.
  for (char c : NameOf(achievement)) id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

void UnlockAchievement(engine::GamesService& games, ServiceAchievement achievement,
                       const ServicesSettings& settings) {
  games.UnlockAchievement(IdOf(achievement, settings));
}
