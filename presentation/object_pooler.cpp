/*
 * Keeps lists of switched-off effect objects and lends them out. Start fills the lists; a request
 * picks one by its code, and Take returns the first inactive entry or adds a copy when the list
 * may grow. No call hands an object back, so a caller must activate what it gets before asking
 * again, or it receives the same object twice.
 */
#include "presentation/object_pooler.h"

#include <string>

#include "common/call_record.h"
#include "engine/core/log.h"

namespace {
// Made at scene start so that an ordinary blow creates no object.
constexpr int pooledAmount = 3;
constexpr int pooledSmokePuffsAmount = 4;
constexpr int pooledBlockFxAmount = 3;
constexpr int pooledStoneHurtFxAmount = 4;
constexpr int pooledHitPrefAmount = 2;
}  // namespace

ObjectPooler* ObjectPooler::current = nullptr;
engine::Ref<ObjectPooler> ObjectPooler::live_;

void ObjectPooler::Awake() {
  current = this;
  live_ = this;
}

void ObjectPooler::OnDestroy() {
  // Tested first so that an older pooler going away leaves its successor registered.
  if (live_ == this) live_.Reset();
  if (current == this) current = nullptr;
}

void ObjectPooler::Start() {
  Fill(pooledObject, pooledObjects, pooledAmount);
  Fill(pooledSmokePuff, pooledSmokePuffs, pooledSmokePuffsAmount);
  Fill(pooledBlockFx, pooledBlockFxs, pooledBlockFxAmount);
  Fill(pooledStoneHurtsFx, pooledStoneFxs, pooledStoneHurtFxAmount);
  Fill(bagHitPrefab, pooledHitPrefabs, pooledHitPrefAmount);
}

engine::Object* ObjectPooler::MakeInactiveCopy(const engine::Prefab& prefab) {
  // Switched off before its creation step, so its return timer is not armed by the copy itself.
  return Instantiate(prefab, {}, {}, nullptr, [](engine::Object& copy) { copy.SetActive(false); });
}

void ObjectPooler::Fill(const engine::Prefab& prefab, std::vector<engine::Ref<engine::Object>>& list,
                        int amount) {
  // An unset prefab leaves its list empty, and the same test in Take keeps that list from growing.
  if (!prefab.valid()) return;
  for (int i = 0; i < amount; ++i) {
    if (engine::Object* copy = MakeInactiveCopy(prefab)) list.emplace_back(copy);
  }
}

// The pool points at the member list, so growth in Take lasts beyond the request. An unknown code
// leaves `out` untouched.
bool ObjectPooler::PoolFor(int type, Pool& out) {
  switch (type) {
    case kParrySparks:
      out = {&pooledObject, &pooledObjects, willGrow};
      return true;
    case kSmokePuffs:
      out = {&pooledSmokePuff, &pooledSmokePuffs, willGrow2};
      return true;
    case kBlockFxs:
      out = {&pooledBlockFx, &pooledBlockFxs, willGrow3};
      return true;
    case kStoneFxs:
      out = {&pooledStoneHurtsFx, &pooledStoneFxs, willGrowStones};
      return true;
    default:
      return false;
  }
}

engine::Object* ObjectPooler::Take(const Pool& pool, const std::string& name) {
  for (const auto& entry : *pool.list) {
    // Entries whose object is gone stay in the list and are skipped, as are those about to be
    // destroyed. An entry below a switched-off parent also counts as free.
    if (entry && !entry->destroyPending() && !entry->activeInHierarchy()) return entry.get();
  }
  // With three sparks in use, a fourth request makes the list four long, and it stays so.
  if (pool.grows && pool.prefab->valid()) {
    if (engine::Object* copy = MakeInactiveCopy(*pool.prefab)) {
      pool.list->emplace_back(copy);
      return copy;
    }
  }
  engine::Log::Info("ObjectPooler: " + name + " has no free object");
  return nullptr;
}

engine::Object* ObjectPooler::GetPooledObject(int type) {
  Pool pool{};
  // An unknown code returns null without a log line; only a pool with nothing to lend logs.
  if (!PoolFor(type, pool)) return nullptr;
  return Take(pool, "pool " + std::to_string(type));
}

engine::Object* ObjectPooler::GetPooledHitPref(int type) {
  RecordCall(calls, "ObjectPooler", "GetPooledHitPref", type);
  if (type != kBagHitMarkers) return nullptr;
  return Take({&bagHitPrefab, &pooledHitPrefabs, willGrow4}, "the hit-marker pool");
}
