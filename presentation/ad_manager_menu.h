#pragma once
// The menu's two ad buttons: a finished "rewardedVideo" adds one blue coin, a finished
// "examTicketVideo" one exam ticket, straight to the store.
#include <string>

#include "engine/core/component.h"
#include "engine/platform/ad_listener.h"

class AdManagerMenu : public engine::Component, public engine::AdListener {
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

 private:
  void Grant(std::string_view key);
};
