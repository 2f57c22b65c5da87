#include "presentation/sprite_swap_by_name.h"

#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"

bool SpriteSwapByName(engine::SpriteRenderer& renderer, std::string_view folder) {
  if (!renderer.sprite || folder.empty()) return false;
  if (renderer.sprite->folder == folder) return false;
  auto skinned = engine::Resources::Find(folder, renderer.sprite->name);
  if (!skinned) return false;
  renderer.sprite = std::move(skinned);
  return true;
}
