#pragma once
// Typing into the game's input fields with the keyboard.
//
// A press on an interactable input field starts editing it; typed text goes to it through
// SetTextFromUser (so its character limit holds), Backspace removes the last character, and
// Return, Escape or a press anywhere else ends the edit (the field's end-edit handlers run).
// While a field is being edited the keyboard belongs to it: keys do not reach the game.
#include "engine/core/math.h"
#include "engine/core/ref.h"

union SDL_Event;

namespace engine {

class InputField;
class World;

class SdlTextEntry {
 public:
  explicit SdlTextEntry(World& world);

  // A press at a screen position (the 9:16 area, y up).
  void OnPress(Vec2 screen);
  // True when the event belonged to the field being edited.
  bool Handle(const SDL_Event& e);
  const InputField* editing() const { return field_.get(); }

 private:
  void Begin(InputField& field);
  void End();
  void Backspace();

  World& world_;
  Ref<InputField> field_;
};

}  // namespace engine
