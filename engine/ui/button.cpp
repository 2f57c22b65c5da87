#include "engine/ui/button.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

// Lets a click reach the handlers only when the button, its object and the canvas groups over it
// all permit it.
bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && !gameObject().destroyPending() &&
         CanvasGroup::InteractionAllowed(gameObject());
}

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
