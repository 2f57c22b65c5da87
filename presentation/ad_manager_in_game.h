#pragma once
// The fight's listener of the ad service, on "AdsManager": shows the watch-ad panel's video and
// tells the panel how it ended.
#include <string>

#include "engine/core/component.h"
#include "engine/platform/ad_listener.h"

class AdvertisementInGame;

class AdManagerInGame : public engine::Component, public engine::AdListener {
 public:
  void Start() override;
  void ShowAd(std::string p);
  void OnAdFinished(const std::string& placement, engine::ShowResult result) override;

  // Scene data (assets/services.json).
  std::string androidId;
  std::string appleId;
  bool testMode = true;
  std::string iDToRun;
  std::string placement = "rewardedVideo";
  engine::Ref<AdvertisementInGame> adsPanel;
};
