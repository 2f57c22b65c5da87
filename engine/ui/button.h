#pragma once
// A clickable UI element. A tap on one of its graphics (the topmost raycast target under the finger
// belongs to the button's object or a child of it) clicks it; so does Click() from code.
#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Component {
 public:
  UiEvent<> onClick;
  bool interactable = true;

  // Interactable, enabled, on an active object, and no canvas group above forbids interaction.
  bool IsInteractable() const;
  // Runs the click handlers when IsInteractable(); otherwise does nothing.
  void Click();
};

}  // namespace engine
