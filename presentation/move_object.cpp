#include "presentation/move_object.h"

#include "common/call_record.h"

MoveObject* MoveObject::use = nullptr;

void MoveObject::Awake() { use = this; }

void MoveObject::OnDestroy() {
  if (use == this) use = nullptr;
}

engine::Routine MoveObject::Translation(engine::Transform& /*target*/, engine::Vec3 /*start*/, engine::Vec3 /*end*/,
                                        float value, MoveType moveType) {
  RecordCall(calls, "MoveObject", "Translation", value, static_cast<int>(moveType));
  co_return;
}
