#include "opponent/bag_sprite_change.h"

#include <array>

namespace {
constexpr std::array<const char*, 4> kFolderByType = {"bag", "bag2", "bag3", "stoneBag"};
}

void BagSpriteChange::ChangeSprites(int type) {
  if (type < 0 || type >= static_cast<int>(kFolderByType.size())) return;
  folder = kFolderByType[static_cast<std::size_t>(type)];
}
