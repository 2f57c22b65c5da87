/*
 * Toggles a category's list and swaps the button's picture to match.
 */
#include "progression/achiement_button.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"

void AchiementButton::Awake() { image_ = GetComponent<engine::Image>(); }

void AchiementButton::Click() {
  if (!image_) image_ = GetComponent<engine::Image>();
  if (!image_) return engine::Log::Warn("AchiementButton: no image on its object");
  // The picture itself is the open state: neutral means closed, so this click opens the list.
  const bool open = image_->sprite == neutral;
  image_->sprite = open ? highlight : neutral;
  if (achievementList) achievementList->SetActive(open);
}
