/*
 * Moves or turns a transform a little each frame, in routines that a caller can wait on. The value
 * given becomes a rate, the share of the whole move done per second, and t grows by deltaTime
 * times that rate until it reaches 1. The offset form and TranslateTo only work out the end points
 * and wait on the full Translation.
 */
#include "presentation/move_object.h"

#include <cmath>

#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/core/quaternion.h"
#include "engine/time/time.h"

namespace {
constexpr float kUntimed = INFINITY;

// For a speed, 10 units at 20 units per second give a rate of 2, so the move lasts half a second.
// The negated tests also send NaN to kUntimed, since a comparison with NaN is false.
float RateFor(engine::Vec3 start, engine::Vec3 end, float value, MoveType moveType) {
  if (!(value > 0)) return kUntimed;
  if (moveType == MoveType::Time) return 1.0f / value;
  const float distance = engine::Vec3::Distance(start, end);
  if (!(distance > 0)) return kUntimed;
  return value / distance;
}

float SmoothStep01(float t) {
  // The clamp lets t overshoot 1 on the last frame and still land on the end. The curve is slow at
  // both ends: 0.25 gives about 0.156, 0.5 gives 0.5.
  const float s = engine::Clamp01(t);
  return s * s * (3 - 2 * s);
}

// Written so that s = 1 gives `end` exactly: a stage move must land on its slot.
engine::Vec3 Blend(engine::Vec3 start, engine::Vec3 end, float s) { return start * (1 - s) + end * s; }
}  // namespace

MoveObject* MoveObject::use = nullptr;
engine::Ref<MoveObject> MoveObject::live_;

void MoveObject::Awake() {
  // `use` may still name an instance of a world that went without unloading; the Ref knows.
  if (live_ && live_ != this) {
    engine::Log::Warn("Only one instance of the MoveObject script in a scene is allowed");
    return;
  }
  use = this;
  live_ = this;
}

void MoveObject::OnDestroy() {
  // Each pointer is cleared only if it names this instance, so destroying a rejected second one
  // leaves the first in service.
  if (live_ == this) live_.Reset();
  if (use == this) use = nullptr;
}

engine::Routine MoveObject::Translation(engine::Transform& target, engine::Vec3 start, engine::Vec3 end,
                                        float value, MoveType moveType) {
  RecordCall(calls, "MoveObject", "Translation", value, static_cast<int>(moveType));
  const engine::Ref<engine::Object> moved(&target.gameObject());
  const float rate = RateFor(start, end, value, moveType);
  float t = 0;
  while (moved) {
    // An untimed move goes straight to 1, because an infinite rate times a deltaTime of 0 would be
    // NaN.
    t = std::isfinite(rate) ? t + time().deltaTime * rate : 1.0f;
    moved->transform().SetPosition(Blend(start, end, SmoothStep01(t)));
    co_await engine::NextFrame();
    if (t >= 1) co_return;
  }
}

engine::Routine MoveObject::Translation(engine::Transform& target, engine::Vec3 offset, float value,
                                        MoveType moveType) {
  const engine::Vec3 from = target.position();
  co_await Translation(target, from, from + offset, value, moveType);
}

engine::Routine MoveObject::TranslateTo(engine::Transform& target, engine::Vec3 end, float value,
                                        MoveType moveType) {
  co_await Translation(target, target.position(), end, value, moveType);
}

engine::Routine MoveObject::Rotation(engine::Transform& thisTransform, engine::Vec3 degrees, float time) {
  RecordCall(calls, "MoveObject", "Rotation", time);
  const engine::Ref<engine::Object> turned(&thisTransform.gameObject());
  const auto startRotation = engine::Quaternion::Euler(thisTransform.eulerAngles());
  const auto endRotation = startRotation * engine::Quaternion::Euler(degrees);
  const float rate = time > 0 ? 1.0f / time : kUntimed;
  float t = 0;
  while (turned) {
    t = std::isfinite(rate) ? t + this->time().deltaTime * rate : 1.0f;
    // t goes in without the easing that Translation applies, so the turn does not slow down at its
    // ends.
    turned->transform().SetEulerAngles(engine::Quaternion::Slerp(startRotation, endRotation, t).eulerAngles());
    co_await engine::NextFrame();
    if (t >= 1) co_return;
  }
}
