#include "stage/chicken.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/move_object.h"

namespace {
constexpr engine::Vec3 kWalkOffset{-6, 0, 0};
// Tween speeds: the move's rate is value / distance, so 3 s out over the 6 units and 6 s back.
constexpr float kOutValue = 2;
constexpr float kBackValue = 1;
}  // namespace

void Chicken::Awake() {
  startPoint = transform().position();
  // The far point sits at depth 0 whatever the chicken's own depth: it walks out of its stage's
  // plane and back, as it always has.
  leftPoint = startPoint + kWalkOffset;
  leftPoint.z = 0;
  spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(true);
  StartRoutine(WalkCor());
}

engine::Routine Chicken::WalkCor() {
  while (true) {
    MoveObject* mover = MoveObject::Use();
    if (mover == nullptr) {
      engine::Log::Info("Chicken: no tween service; the chicken stands still");
      co_return;
    }
    const bool out = side == 0;
    if (spriteRenderer) spriteRenderer->flipX = !out;
    side = out ? 1 : 0;
    if (out) {
      co_await mover->Translation(transform(), startPoint, leftPoint, kOutValue, MoveType::Speed);
    } else {
      co_await mover->Translation(transform(), leftPoint, startPoint, kBackValue, MoveType::Speed);
    }
  }
}
