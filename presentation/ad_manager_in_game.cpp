/*
 * Carries a video request from the fight's panel to the ad service and the outcome back to the
 * panel. Start looks the panel up before it starts the service, so an early callback can reach it.
 * Outcomes of other placements are logged and dropped.
 */
#include "presentation/ad_manager_in_game.h"

#include "common/hud_names.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/services.h"
#include "presentation/advertisement_in_game.h"

void AdManagerInGame::Start() {
  if (engine::Object* panel = Find(HudName::kWatchAdPanel)) adsPanel = panel->GetComponent<AdvertisementInGame>();
  if (!adsPanel) engine::Log::Info("AdManagerInGame: no AdvertisementInGame on \"WatchAdPanel\"");
  StartAdService();
}

void AdManagerInGame::ShowAd(std::string p) {
  world().services().ads().Show(std::move(p));
  // Clearing the flag ends the panel's countdown at its next check, so it does not run on behind
  // the video.
  if (adsPanel) adsPanel->WaitForAd(false);
}

void AdManagerInGame::OnAdFinished(const std::string& placement, engine::ShowResult result) {
  engine::Log::Info("placement ID " + placement);
  if (placement != engine::kReviveVideoPlacement) return;
  if (!adsPanel) {
    engine::Log::Info("AdManagerInGame: a revive video ended with no panel to tell");
    return;
  }
  if (result == engine::ShowResult::Finished) {
    engine::Log::Info("reviveVid " + placement);
    adsPanel->RewardWatched();
  } else {
    // A skipped or failed video must still let the end screen go on, without a reward.
    adsPanel->OfferNotWatched();
  }
}
