#include "presentation/sprite_swap_by_name.h"

#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"

bool SpriteSwapByName(engine::SpriteRenderer& renderer, std::string_view folder) {
  if (!renderer.sprite || folder.empty()) return false;
  // Of several same-named pictures in the skin's folder (and its subfolders) the last loaded wins,
  // as if each had been put on in load order. The index is built once per folder.
  auto skinned = engine::Resources::FindLast(folder, renderer.sprite->name);
  if (!skinned || skinned == renderer.sprite) return false;
  renderer.sprite = std::move(skinned);
  return true;
}
