#pragma once
// Item drops from a weighted loot table, at the item spawn point. The table is built once per
// fight from the fighter's power-ups and skills.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

class PlayerSkills;

class DropManager : public engine::Component {
 public:
  struct ItemDrop {
    std::string ItemSlug;
    int ItemWeight = 0;
  };

  void Awake() override;
  void Start() override;

  void SpawnItem(int typeOfObjectSpawing);
  void SpawnSpecificItem(int typeToSpawn);
  void SpawnInteractableItem();
  void ChangeOffsetForItems();
  std::string ReturnDrop();

  engine::Ref<PlayerSkills> playerSkills;
  engine::Prefab dropPrefab;
  engine::Prefab dropPickupPrefab;
  engine::Vec3 itemSpawnOffset;
  int totalWeight = 0;
  std::vector<ItemDrop> loot;

  std::vector<std::string> calls;

 private:
  void BuildLootTable();
  void SpawnBySlug(const std::string& slug);
  void SpawnItem2(int itemType);
  bool luckyCat() const;
};
