/*
 * Builds the ad, games and consent services from one config and passes each frame phase on to them
 * through the list from all(). The constructor and Configure both call Build, which replaces all
 * three objects, so references and pointers got from the accessors are stale after Configure. The
 * journal, URL opener and platform are held here and survive a rebuild.
 */
#include "engine/platform/services.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/local_ad_service.h"
#include "engine/platform/local_consent_dialog.h"
#include "engine/platform/local_games_service.h"
#include "engine/platform/modal_overlay.h"

namespace engine {

// The lambda reads the frame count anew for each entry, so the world must outlive the journal.
Services::Services(World& world) : world_(world), journal_([&world] { return world.frameCount(); }) {
  Build();
}

// Defined here because the unique_ptr members need complete service types, which the header only
// forward-declares.
Services::~Services() = default;

void Services::Configure(const ServicesConfig& config) {
  // Build would destroy the service whose Dispatch is still on the call stack.
  if (dispatching_) {
    Log::Warn("services: Configure during dispatch refused; call it before the first frame");
    return;
  }
  config_ = config;
  Build();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g", config.adSeconds);
  Log::Info(std::string("services: ads ") + ToString(config.ads) + ", games " + ToString(config.games) +
            ", ad length " + seconds + " s");
}

void Services::Build() {
  ads_ = std::make_unique<LocalAdService>(world_, journal_, config_.ads, config_.adSeconds);
  games_ = std::make_unique<LocalGamesService>(world_, journal_, config_.games, config_.dataFolder);
  auto consent = std::make_unique<LocalConsentDialog>(world_, journal_);
  // A new dialog knows no opener, so the stored one is handed over on each rebuild.
  if (urlOpener_) consent->SetUrlOpener(urlOpener_);
  consent_ = std::move(consent);
}

AdService& Services::ads() { return *ads_; }
GamesService& Services::games() { return *games_; }
ConsentDialog& Services::consent() { return *consent_; }
LocalAdService* Services::localAds() { return dynamic_cast<LocalAdService*>(ads_.get()); }
LocalGamesService* Services::localGames() { return dynamic_cast<LocalGamesService*>(games_.get()); }
LocalConsentDialog* Services::localConsent() { return dynamic_cast<LocalConsentDialog*>(consent_.get()); }

// This order sets both dispatch and stacking: with an ad and the consent panel open, consent is on
// top.
std::vector<PlatformService*> Services::all() { return {ads_.get(), games_.get(), consent_.get()}; }

void Services::Dispatch() {
  dispatching_ = true;
  for (PlatformService* s : all()) s->Dispatch();
  dispatching_ = false;
}

void Services::OnSceneUnloading(Scene& scene) {
  for (PlatformService* s : all()) s->OnSceneUnloading(scene);
}

std::vector<ModalOverlay*> Services::overlays() {
  std::vector<ModalOverlay*> open;
  for (PlatformService* s : all()) {
    if (ModalOverlay* o = s->overlay()) open.push_back(o);
  }
  return open;
}

bool Services::overlayOpen() { return !overlays().empty(); }

bool Services::PressOverlayAt(Vec2 referencePoint) {
  auto open = overlays();
  if (open.empty()) return false;
  // The result is ignored on purpose: a press that misses the buttons is still consumed. The
  // pointers in `open` may dangle once a handler has closed its panel.
  open.back()->PressAt(referencePoint);
  return true;
}

void Services::SetUrlOpener(std::function<void(const std::string&)> opener) {
  // Stored for later rebuilds as well as given to the current dialog.
  urlOpener_ = std::move(opener);
  if (LocalConsentDialog* c = localConsent()) c->SetUrlOpener(urlOpener_);
}

}  // namespace engine
