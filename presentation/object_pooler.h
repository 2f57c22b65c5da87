#pragma once
// The effect pools. `current` is the scene's single instance: set in Awake, cleared in
// OnDestroy. It is one pointer per process, so with two worlds alive the last one awakened wins;
// tests that run two fight worlds side by side must not lean on it.
//
// A pooled object is free while it is inactive. A taken object comes back inactive; the caller
// places and activates it, and its PoolDestroyer switches it off again, which frees it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

class ObjectPooler : public engine::Component {
 public:
  // Pool codes of GetPooledObject.
  static constexpr int kParrySparks = 1;
  static constexpr int kSmokePuffs = 2;
  static constexpr int kBlockFxs = 3;
  static constexpr int kStoneFxs = 4;
  // The only type GetPooledHitPref serves.
  static constexpr int kBagHitMarkers = 1;

  static ObjectPooler* current;
  // Null once the instance is gone, also when its world went without unloading its scenes.
  static ObjectPooler* Current() { return live_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A free object of pool 1..4; grows the pool when its flag allows; null otherwise (logged).
  engine::Object* GetPooledObject(int type);
  // Type 1: a free bag-hit marker, the same way; any other type returns null.
  engine::Object* GetPooledHitPref(int type);

  engine::Prefab pooledObject;
  engine::Prefab pooledSmokePuff;
  engine::Prefab pooledBlockFx;
  engine::Prefab pooledStoneHurtsFx;
  engine::Prefab bagHitPrefab;

  bool willGrow = true;
  bool willGrow2 = true;
  bool willGrow3 = true;
  bool willGrowStones = true;
  bool willGrow4 = true;

  std::vector<engine::Ref<engine::Object>> pooledObjects;
  std::vector<engine::Ref<engine::Object>> pooledSmokePuffs;
  std::vector<engine::Ref<engine::Object>> pooledBlockFxs;
  std::vector<engine::Ref<engine::Object>> pooledStoneFxs;
  std::vector<engine::Ref<engine::Object>> pooledHitPrefabs;

  std::vector<std::string> calls;

 private:
  static engine::Ref<ObjectPooler> live_;

  struct Pool {
    const engine::Prefab* prefab;
    std::vector<engine::Ref<engine::Object>>* list;
    bool grows;
  };
  bool PoolFor(int type, Pool& out);
  engine::Object* MakeInactiveCopy(const engine::Prefab& prefab);
  void Fill(const engine::Prefab& prefab, std::vector<engine::Ref<engine::Object>>& list, int amount);
  engine::Object* Take(const Pool& pool, const std::string& name);
};
