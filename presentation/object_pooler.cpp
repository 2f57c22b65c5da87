#include "presentation/object_pooler.h"

#include "common/call_record.h"

ObjectPooler* ObjectPooler::current = nullptr;

void ObjectPooler::Awake() { current = this; }

void ObjectPooler::OnDestroy() {
  if (current == this) current = nullptr;
}

engine::Object* ObjectPooler::GetPooledHitPref(int type) {
  RecordCall(calls, "ObjectPooler", "GetPooledHitPref", type);
  return nullptr;
}
