/*
 * Shows the stored name in an input field limited to four characters, and saves what the player
 * typed once editing ends.
 */
#include "progression/name_set.h"

#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/input_field.h"

namespace {
constexpr const char* kUnnamed = "NAME";
}

void NameSet::Awake() {
  inputField = GetComponent<engine::InputField>();
  if (!inputField) return engine::Log::Warn("NameSet: no input field on its object");
  inputField->SetCharacterLimit(kNameLength);
  // The fallback is only displayed; no name is stored until SetCurrentName runs.
  currentName = prefs().GetString(SaveKeys::kCurrentName, kUnnamed);
  inputField->SetText(currentName);
}

void NameSet::SetCurrentName() {
  if (!inputField) return;
  currentName = inputField->text();
  prefs().SetString(SaveKeys::kCurrentName, currentName);
}
