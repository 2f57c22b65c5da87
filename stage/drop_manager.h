#pragma once
// Item drops from weighted loot tables, at the item spawn point.
#include <string>
#include <vector>

#include "engine/core/component.h"

class DropManager : public engine::Component {
 public:
  void SpawnItem(int unused);
  void SpawnSpecificItem(int typeToSpawn);
  void ChangeOffsetForItems();

  std::vector<std::string> calls;
};
