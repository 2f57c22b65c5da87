/*
 * Reads the stored gold once at Awake and writes it to the label beside it; later changes do not
 * show.
 */
#include "progression/money_menu.h"

#include <string>

#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"

void MoneyMenu::Awake() {
  text = GetComponent<engine::Text>();
  money = prefs().GetInt(SaveKeys::kCurrentMoney, 0);
  if (!text) return engine::Log::Warn("MoneyMenu: no label on its object");
  text->text = std::to_string(money);
}
