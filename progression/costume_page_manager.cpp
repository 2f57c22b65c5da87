/*
 * Runs a page of three tabs, where heads and bodies share one panel and power-ups have their own.
 * Each tab handler switches the panel first, then Select paints the buttons, shows one content and
 * makes its list the one the scroll buttons move.
 */
#include "progression/costume_page_manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

namespace {
enum List { kHeads, kBodies, kPowerups };

// Null when the button or its image is missing.
CostumePageManager::SpriteRef SpriteOf(const engine::Ref<engine::Button>& button) {
  engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr;
  return image ? image->sprite : nullptr;
}
void Paint(const engine::Ref<engine::Button>& button, const CostumePageManager::SpriteRef& sprite) {
  if (engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}
void Show(const engine::Ref<engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}
void Scroll(const engine::Ref<engine::ScrollRect>& view, float by) {
  if (!view) return engine::Log::Warn("CostumePageManager: no list to scroll");
  view->SetHorizontalNormalizedPosition(view->horizontalNormalizedPosition() + by);
}
}  // namespace

void CostumePageManager::Start() {
  // Read before the click below: Select repaints the buttons, and a later read could take a
  // selected picture for the resting one.
  deselectedHead = SpriteOf(HeadButton);
  deselectedBody = SpriteOf(BodyButton);
  deselectedPowerup = SpriteOf(PowerupButton);
  if (HeadButton) HeadButton->onClick.Invoke();
  else engine::Log::Warn("CostumePageManager: no head tab button");
  Show(PowerupPanelGO, false);
}

// Sets all three tabs on every call, so it need not know which was selected before.
void CostumePageManager::Select(int list) {
  Paint(HeadButton, list == kHeads ? selectedHead : deselectedHead);
  Paint(BodyButton, list == kBodies ? selectedBody : deselectedBody);
  Paint(PowerupButton, list == kPowerups ? selectedPowerup : deselectedPowerup);
  Show(HeadContent, list == kHeads);
  Show(BodyContent, list == kBodies);
  Show(PowerupContent, list == kPowerups);
  // Any value other than heads or bodies falls through to the power-up list.
  currentScrollRect = list == kHeads ? headScrollRect : list == kBodies ? bodyScrollRect : powerupScrollRect;
}

void CostumePageManager::SelectHeadMenu() {
  ActivateCostumePanel();
  Select(kHeads);
}

void CostumePageManager::SelectBodyMenu() {
  ActivateCostumePanel();
  Select(kBodies);
}

void CostumePageManager::SelectPowerUpMenu() {
  ActivatePowerupPanel();
  Select(kPowerups);
}

void CostumePageManager::ActivateCostumePanel() {
  // Acts only when the flags say the power-up panel alone is showing, so going from heads to
  // bodies leaves the panels as they are. The flags must stay opposite: if they were equal,
  // neither method would switch again.
  if (!powerUpPanelActive || costumePanelActive) return;
  Show(PowerupPanelGO, false);
  Show(CostumePanelGO, true);
  powerUpPanelActive = false;
  costumePanelActive = true;
}

void CostumePageManager::ActivatePowerupPanel() {
  if (!costumePanelActive || powerUpPanelActive) return;
  Show(CostumePanelGO, false);
  Show(PowerupPanelGO, true);
  costumePanelActive = false;
  powerUpPanelActive = true;
}

// The view clamps what it is given, so a press past either end stays at that end.
void CostumePageManager::ButtonLeft() { Scroll(currentScrollRect, -kScrollStep); }
void CostumePageManager::ButtonRight() { Scroll(currentScrollRect, kScrollStep); }
