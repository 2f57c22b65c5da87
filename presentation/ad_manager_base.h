#pragma once
// What the menu's and the fight's ad managers share: the game's identifiers with the ad service
// and becoming its one listener at scene start.
#include <string>

#include "engine/core/component.h"
#include "engine/platform/ad_listener.h"

class AdManagerBase : public engine::Component, public engine::AdListener {
 public:
  // Scene data (assets/services.json).
  std::string androidId;
  std::string appleId;
  bool testMode = true;
  std::string iDToRun;
  std::string placement = "rewardedVideo";

 protected:
  // Registers this manager as the listener and initialises the service with the identifier of
  // the platform: the iPhone one on an iPhone, the Android one anywhere else.
  void StartAdService();
};
