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
  void Update() override;

  void SpawnItem(int typeOfObjectSpawing);
  // The obstacle roll: one roll, no lucky repeat; neither argument is read.
  void SpawnItem(int typeOfObjectSpawing, int positionToSpawn);
  void SpawnSpecificItem(int typeToSpawn);
  void SpawnInteractableItem();
  void ChangeOffsetForItems();
  std::string ReturnDrop();

  engine::Ref<PlayerSkills> playerSkills;
  engine::Prefab dropPrefab;
  engine::Prefab dropPickupPrefab;
  engine::Vec3 itemSpawnOffset;
  int totalWeight = 0;
  int DropIndex = 0;  // each new drop takes the next number
  std::vector<ItemDrop> loot;

  std::vector<std::string> calls;

 private:
  void BuildLootTable();
  void SpawnBySlug(const std::string& slug);
  void SpawnItem2(int itemType);
  void SpawnItem3(int itemType);
  engine::Object* SpawnDropAt(int itemType, engine::Vec3 shift);
  bool luckyCat() const;
};
