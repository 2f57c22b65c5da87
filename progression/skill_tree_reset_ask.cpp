// The skill tree's own reset question on the customise menu's purchase tab.
#include <algorithm>
#include <string>

#include "common/menu_scene_names.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/customize_manager.h"
#include "progression/skill_tree.h"

namespace {
// Length of the slide, counted in CustomizeManager::kSlideUnit. SlideOutTab moves one unit a
// frame, so this also sets its duration, about ten frames.
constexpr int kSlideUnits = 10;
constexpr float kAfterSlide = 0.1f;
}  // namespace

// Looks the labels up by path below the tab. A label that is not found becomes an empty Ref, which
// ResetAskTab skips.
void SkillTree::FindPurchaseTab() {
  purchaseSlideOut = Find(MenuSceneName::kPurchaseSlideOut);
  if (!purchaseSlideOut) return engine::Log::Warn("SkillTree: no \"PurchaseSlideOut\"");
  auto text = [this](std::string_view path) {
    engine::Transform* t = purchaseSlideOut->transform().Find(path);
    engine::Text* label = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    return label ? engine::Ref<engine::Text>(*label) : engine::Ref<engine::Text>();
  };
  purchaseOrEquipTxt = text(MenuSceneName::kPurchaseOrEquipTxt);
  descriptionTxt = text(MenuSceneName::kDescriptionTxtPath);
  amountToPurchaseTxt = text(MenuSceneName::kPurchaseAmountTxtPath);
}

void SkillTree::ResetAskTab() {
  if (purchaseOrEquipTxt) purchaseOrEquipTxt->text = "RESET SKILLS?";
  if (descriptionTxt) {
    descriptionTxt->text = "GET BACK ALL YOUR SKILL POINTS TO RESPEND THE WAY YOU WISH AT THE COST OF A PRICE";
  }
  if (amountToPurchaseTxt) amountToPurchaseTxt->text = std::to_string(CustomizeManager::kResetPrice);
  StartRoutine(SlideOutTab());
}

engine::Routine SkillTree::SlideOutTab() {
  // A tab already out must not move again, or each call would push it ten units further. The flag
  // is raised before the first wait, so a call made during the slide also ends up here.
  if (tabIsOut) {
    co_await engine::Wait(kAfterSlide);
    co_return;
  }
  tabIsOut = true;
  if (!purchaseSlideOut) co_return;
  // Fixed once from the starting position, as the position itself changes on every pass of the
  // loop.
  const float target =
      engine::RectTransform::Of(*purchaseSlideOut).anchoredPosition.x + CustomizeManager::kSlideUnit * kSlideUnits;
  // Held as a Ref so that the loop can test after each frame whether the tab still exists.
  engine::Ref<engine::Object> tab(purchaseSlideOut);
  while (tab) {
    engine::RectTransform& rect = engine::RectTransform::Of(*tab);
    // The clamp makes the last step land exactly on target, which also ends the loop.
    rect.anchoredPosition.x = std::min(rect.anchoredPosition.x + CustomizeManager::kSlideUnit, target);
    if (rect.anchoredPosition.x >= target) break;
    co_await engine::NextFrame();
  }
  co_await engine::Wait(kAfterSlide);
}
