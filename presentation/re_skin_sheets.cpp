/*
 * Turns a stored folder name into two sheet paths and swaps the renderer's sprite through them
 * every frame. The paths are brought up to date even when there is no renderer.
 */
#include "presentation/re_skin_sheets.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "presentation/sprite_swap_by_name.h"

void ReSkinSheets::Awake() {
  if (auto* own = GetComponent<engine::SpriteRenderer>()) renderer = *own;
  else engine::Log::Warn("ReSkinSheets: no sprite renderer on \"" + gameObject().name + "\"");
}

void ReSkinSheets::Follow() {
  // Absent, the folder part is empty: root + "/" + sheet.
  std::string folder = prefs().GetString(key_, "");
  // The flag forces the first build: an absent key reads as empty, which equals the initial
  // folder_.
  if (built_ && folder == folder_) return;
  folder_ = std::move(folder);
  sheet_ = std::string(root_) + folder_ + "/" + std::string(kSheetName);
  sheet2_ = std::string(root_) + folder_ + "/" + std::string(kSheetName2);
  built_ = true;
}

void ReSkinSheets::LateUpdate() {
  Follow();
  if (!renderer) return;
  SpriteSwapByName(*renderer, sheet2_);
  SpriteSwapByName(*renderer, sheet_);
}
