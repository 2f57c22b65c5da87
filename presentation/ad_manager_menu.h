#pragma once
// The menu's two ad buttons: a finished "rewardedVideo" adds one blue coin, a finished
// "examTicketVideo" one exam ticket, straight to the store.
#include <string>

#include "presentation/ad_manager_base.h"

class AdManagerMenu : public AdManagerBase {
 public:
  void Start() override;
  void ShowAd(std::string p);
  void OnAdFinished(const std::string& placement, engine::ShowResult result) override;

 private:
  void Grant(std::string_view key);
};
