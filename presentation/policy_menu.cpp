/*
 * Shows the consent dialog at start unless acceptance is already stored, and stores it from the
 * dialog's callback.
 */
#include "presentation/policy_menu.h"

#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/consent_dialog.h"
#include "engine/platform/services.h"
#include "engine/store/prefs.h"

namespace {
constexpr int kAccepted = 1;
}

// Only 1 counts as accepted: any other stored value asks again.
void PolicyMenu::Start() {
  if (prefs().GetInt(SaveKeys::kPolicy, 0) == kAccepted) return;
  engine::World& w = world();
  // The callback holds the world, not this component, so it needs none of the menu's members.
  w.services().consent().Show(*this, termsUrl, privacyUrl, [&w] {
    engine::Log::Warn("Policy accepted");
    w.prefs().SetInt(SaveKeys::kPolicy, kAccepted);
  });
}
