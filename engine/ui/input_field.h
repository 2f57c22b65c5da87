#pragma once
// A text entry box. Text typed by the player arrives through SetTextFromUser (the backend's
// keyboard, or tests); the end of editing through EndEdit, which tells onEndEdit.
//
// characterLimit caps the text in characters (UTF-8 aware, so a character is never cut in half);
// 0 means no limit, a negative limit is treated as 0. The limit applies to every way the text is
// set. A field that is not interactable ignores the player's input. When `textComponent` is set it
// mirrors the text.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Component {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  Ref<Text> textComponent;
  bool interactable = true;

  const std::string& text() const { return text_; }
  // From code: applies the limit, tells onValueChanged when the text changed.
  void SetText(std::string value);
  // From the player: as SetText, but refused while the field is not interactable.
  void SetTextFromUser(std::string value);
  void EndEdit();

  int characterLimit() const { return characterLimit_; }
  // Also cuts the current text to the new limit.
  void SetCharacterLimit(int limit);

 private:
  std::string Limited(std::string value) const;

  std::string text_;
  int characterLimit_ = 0;
};

}  // namespace engine
