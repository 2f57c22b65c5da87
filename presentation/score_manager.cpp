/*
 * Starts the games service and submits the locally stored best score once, at start. The
 * completion handler only unsubscribes itself and logs.
 */
#include "presentation/score_manager.h"

#include <cstdint>
#include <memory>

#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/games_service.h"
#include "engine/platform/services.h"
#include "engine/store/prefs.h"

namespace {
constexpr int kBestSlot = 0;
}

void ScoreManager::Start() {
  engine::GamesService& games = world().services().games();
  // The handler is built before the subscription returns its id, so both share a heap slot that is
  // filled in afterwards.
  auto id = std::make_shared<engine::GamesService::SubscriptionId>(0);
  *id = games.SubscribeInitialiseComplete(*this, [&games, id] {
    games.UnsubscribeInitialiseComplete(*id);
    engine::Log::Warn("Initialize Complete");
  });
  games.Initialise(false, true, true);
  // Sent at once, without waiting for the sign-in to complete.
  const std::string bestKey = SaveKeys::highScoreValues(kBestSlot);
  // A first run stores 0 and submits nothing.
  if (!prefs().HasKey(bestKey)) {
    prefs().SetInt(bestKey, 0);
    return;
  }
  const int best = prefs().GetInt(bestKey, 0);
  if (best > 0) games.SubmitScore(leaderboardId, static_cast<std::int64_t>(best));
}
