#include "presentation/costume_skin.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "presentation/sprite_swap_by_name.h"

void CostumeSkin::Awake() {
  if (prefs().HasKey(key_)) {
    folderName = prefs().GetString(key_, kDefaultFolder);
  } else {
    prefs().SetString(key_, kDefaultFolder);
    folderName = std::string(kDefaultFolder);
  }
  if (auto* own = GetComponent<engine::SpriteRenderer>()) renderer = *own;
  else engine::Log::Warn("CostumeSkin: no sprite renderer on \"" + gameObject().name + "\"");
  path_ = std::string(root_) + folderName;
  // The loader refuses a stored name that would leave the sprite root; the animation's own
  // pictures then stay.
  spriteArray1 = engine::Resources::LoadAll(path_);
}

void CostumeSkin::LateUpdate() {
  if (renderer) SpriteSwapByName(*renderer, path_);
}
