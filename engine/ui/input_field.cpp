/*
 * Holds the text of an entry box and passes each change through a single path, SetText, which
 * applies the limit, updates the mirror and then tells the listeners.
 */
#include "engine/ui/input_field.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/utf8.h"

namespace engine {

std::string InputField::Limited(std::string value) const {
  if (characterLimit_ <= 0 || utf8::Length(value) <= static_cast<std::size_t>(characterLimit_)) return value;
  return utf8::Truncate(value, static_cast<std::size_t>(characterLimit_));
}

void InputField::SetText(std::string value) {
  std::string limited = Limited(std::move(value));
  // Compared after limiting, so typing past a full field raises no event.
  if (limited == text_) return;
  text_ = std::move(limited);
  if (textComponent) textComponent->text = text_;
  onValueChanged.Invoke(text_);
}

void InputField::SetTextFromUser(std::string value) {
  if (!interactable || !isActiveAndEnabled()) return;
  SetText(std::move(value));
}

void InputField::EndEdit() { onEndEdit.Invoke(text_); }

void InputField::SetCharacterLimit(int limit) {
  if (limit < 0) {
    Log::Warn("InputField on '" + gameObject().name + "': character limit " + std::to_string(limit) +
              " is negative; no limit");
    limit = 0;
  }
  characterLimit_ = limit;
  // Passes the current text through the new limit; listeners hear of it only if something was cut.
  SetText(text_);
}

}  // namespace engine
