/*
 * Picks the identifier for the running platform, then connects this manager to the ad service.
 */
#include "presentation/ad_manager_base.h"

#include "engine/core/world.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/services.h"

void AdManagerBase::StartAdService() {
  engine::Services& services = world().services();
  iDToRun = services.platform().kind() == engine::PlatformKind::IPhone ? appleId : androidId;
  // The listener goes in before Initialise, so a callback raised during initialisation has a
  // receiver.
  services.ads().SetListener(*this);
  services.ads().Initialise(iDToRun, testMode);
}
