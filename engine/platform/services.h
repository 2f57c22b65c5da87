#pragma once
// The platform services of one world: the ad service, the games service and the consent dialog.
//
// Every notice a service owes the game waits for Dispatch, which the world calls at the very start
// of each frame; nothing reaches the game inside the call that caused it. Every call and notice is
// kept in journal() and logged as one line. Open service panels (ModalOverlay) sit above every
// scene and take all input: the backend draws overlays() and gives presses to PressOverlayAt.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/platform_identity.h"
#include "engine/platform/service_journal.h"
#include "engine/platform/services_config.h"

namespace engine {

class AdService;
class ConsentDialog;
class GamesService;
class LocalAdService;
class LocalConsentDialog;
class LocalGamesService;
class ModalOverlay;
class PlatformService;
class Scene;
class World;

class Services {
 public:
  explicit Services(World& world);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Rebuilds the local services for `config`, dropping anything pending. Meant for start-up and
  // tests; refused (logged) while Dispatch runs.
  void Configure(const ServicesConfig& config);
  const ServicesConfig& config() const { return config_; }

  AdService& ads();
  GamesService& games();
  ConsentDialog& consent();
  // The local implementations, for test hooks and inspection; null once a real one is installed.
  LocalAdService* localAds();
  LocalGamesService* localGames();
  LocalConsentDialog* localConsent();

  // The service-dispatch phase: ads, then the games service, then consent.
  void Dispatch();
  // The world tells us before a scene's objects go.
  void OnSceneUnloading(Scene& scene);

  // Open panels, bottom first; the last one is on top and gets the presses.
  std::vector<ModalOverlay*> overlays();
  bool overlayOpen();
  // A press in reference pixels (1080x1920, y up). True while a panel is open: the press is
  // taken by the panel (whether or not it hit a button) and must reach nothing else.
  bool PressOverlayAt(Vec2 referencePoint);

  // How a link opens a web address (the SDL backend opens a browser); kept across Configure.
  void SetUrlOpener(std::function<void(const std::string&)> opener);
  // Application::OpenURL: opens a web address through that opener; every address is journaled
  // and logged (headless runs have no browser).
  void OpenURL(const std::string& address);

  ServiceJournal& journal() { return journal_; }

  // The device family; kept across Configure.
  PlatformIdentity& platform() { return platform_; }

 private:
  void Build();
  std::vector<PlatformService*> all();

  World& world_;
  ServicesConfig config_;
  ServiceJournal journal_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<GamesService> games_;
  std::unique_ptr<ConsentDialog> consent_;
  std::function<void(const std::string&)> urlOpener_;
  bool dispatching_ = false;
  PlatformIdentity platform_;
};

}  // namespace engine
