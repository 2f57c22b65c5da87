/*
 * Each arrow press shifts the scroll view that Awake found on the same object by 0.4 of its
 * normalized range; without a view both buttons do nothing.
 */
#include "progression/costume_scroll_rect.h"

#include "engine/core/log.h"
#include "engine/ui/scroll_rect.h"
#include "progression/costume_page_manager.h"

void CostumeScrollRect::Awake() {
  if (auto* view = GetComponent<engine::ScrollRect>()) costScrollRectScr = *view;
  else engine::Log::Warn("CostumeScrollRect: no scroll view on its object");
}

void CostumeScrollRect::ButtonLeft() {
  if (costScrollRectScr) {
    // The step starts from the view's current position, not a remembered one: 0.7 becomes 0.3.
    costScrollRectScr->SetHorizontalNormalizedPosition(costScrollRectScr->horizontalNormalizedPosition() -
                                                       CostumePageManager::kScrollStep);
  }
}

void CostumeScrollRect::ButtonRight() {
  if (costScrollRectScr) {
    costScrollRectScr->SetHorizontalNormalizedPosition(costScrollRectScr->horizontalNormalizedPosition() +
                                                       CostumePageManager::kScrollStep);
  }
}
