/*
 * Reads the held belt and loads its sheet in Awake, tints the renderer once, then swaps in the
 * sheet's picture in every LateUpdate. The colour fields and `sheetName` have to be set before
 * Awake uses them; colours changed later need another SetBeltColor call.
 */
#include "presentation/costume_belt_script.h"

#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "presentation/sprite_swap_by_name.h"

void CostumeBeltScript::Awake() {
  if (prefs().HasKey(SaveKeys::kCurrentBelt)) {
    currentBelt = prefs().GetInt(SaveKeys::kCurrentBelt, 1);
  } else {
    currentBelt = 1;
    // Stores the default so that later reads find a belt.
    prefs().SetInt(SaveKeys::kCurrentBelt, 1);
  }
  if (auto* own = GetComponent<engine::SpriteRenderer>()) renderer = *own;
  else engine::Log::Warn("CostumeBeltScript: no sprite renderer on \"" + gameObject().name + "\"");
  path_ = std::string(kRoot) + sheetName;
  spriteArray1 = engine::Resources::LoadAll(path_);
  SetBeltColor();
}

void CostumeBeltScript::SetBeltColor() {
  // After the black-belt exam the belt stays black.
  allBeltColors = {whiteColor,  greyColor, yellowColor, orangeColor, greenColor, blueColor,
                   purpleColor, brownColor, redColor,   blackColor,  blackColor};
  // Belts count from 1 and slots from 0: belt 1 takes slot 0, belt 11 takes slot 10. A number
  // outside the range would index past the array.
  if (currentBelt < 1 || currentBelt > kBelts) {
    return engine::Log::Warn("CostumeBeltScript: belt " + std::to_string(currentBelt) + " has no colour; the tint stays");
  }
  if (renderer) renderer->color = allBeltColors[static_cast<std::size_t>(currentBelt - 1)];
}

void CostumeBeltScript::LateUpdate() {
  if (renderer) SpriteSwapByName(*renderer, path_);
}
