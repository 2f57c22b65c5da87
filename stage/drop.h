#pragma once
// A dropped item waiting for its tap, on child 0 of the item's root.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/resources.h"

class Drop : public engine::Component {
 public:
  // Set by the spawner right after the copy, so the set-up step (not creation) reads it.
  void Start() override;
  void ItemClick();
  void DestroyDrop();

  int itemType = 0;
  engine::Resources::SpriteList allSprites;  // one picture per item kind
  bool clickable = false;

  std::vector<std::string> calls;
};
