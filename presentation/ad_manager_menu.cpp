#include "presentation/ad_manager_menu.h"

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/services.h"
#include "engine/store/prefs.h"
#include "progression/menu_stats.h"
#include "progression/saturating_int.h"

void AdManagerMenu::Start() { StartAdService(); }

void AdManagerMenu::ShowAd(std::string p) { world().services().ads().Show(std::move(p)); }

void AdManagerMenu::OnAdFinished(const std::string& placement, engine::ShowResult result) {
  if (result != engine::ShowResult::Finished) return;
  if (placement == engine::kRewardedVideoPlacement) {
    Grant(SaveKeys::kBlueCoins);
  } else if (placement == engine::kExamTicketVideoPlacement) {
    Grant(SaveKeys::kExamTickets);
    // The wallet shows tickets; it would otherwise show the count from before the ad.
    if (engine::Object* wallet = Find(MenuSceneName::kStatsManager)) {
      if (auto* stats = wallet->GetComponent<MenuStats>()) stats->UpdateTicketText();
    }
  }
}

// Read afresh: the grant adds to whatever the menu stored meanwhile.
void AdManagerMenu::Grant(std::string_view key) {
  if (!prefs().HasKey(key)) prefs().SetInt(key, 0);
  prefs().SetInt(key, SaturatingAdd(prefs().GetInt(key, 0), 1));
}
