#pragma once
// The fight's listener of the ad service, on "AdsManager": shows the watch-ad panel's video and
// tells the panel how it ended.
#include <string>

#include "presentation/ad_manager_base.h"

class AdvertisementInGame;

class AdManagerInGame : public AdManagerBase {
 public:
  void Start() override;
  void ShowAd(std::string p);
  void OnAdFinished(const std::string& placement, engine::ShowResult result) override;

  engine::Ref<AdvertisementInGame> adsPanel;
};
