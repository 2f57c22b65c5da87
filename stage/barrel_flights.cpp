// The curves a lane obstacle flies after a parry or a break, and the windows that go with them.
#include <algorithm>

#include "common/obstacle_names.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "stage/barrel.h"

namespace {
constexpr float kWindowShut = 0.3f, kWindowOpen = 0.6f;  // s the low ball can be tapped, after a beat

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) { return engine::Vec3::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }
}  // namespace

// `count` is the object's and is never reset, so a second flight starts where the first ended.
engine::Routine Barrel::Flight(Curve curve) {
  const engine::Vec3 p = transform().position();
  const engine::Vec3 a{p.x + curve.a.x, p.y + curve.a.y, 0};
  const engine::Vec3 b{p.x + curve.b.x, p.y + curve.b.y, 0};
  timeToMoveObj = 0;
  while (count < curve.limit) {
    count += time().deltaTime * curve.rate;
    const engine::Vec3 q = Lerp(transform().position(), a, count);
    const engine::Vec3 r = Lerp(a, b, count);
    transform().SetPosition(Lerp(q, r, count));
    co_await engine::NextFrame();
  }
}

engine::Routine Barrel::ParrydDodgeBallCor2() {
  parrydDodgeBallBl = true;
  SetTapKind(ObstacleTapKind::kParriedBall);
  engine::Log::Info("true on parrd db TRUE");
  co_await Flight({{1, 2}, {2, -3}, 1.2f, 1});
}

engine::Routine Barrel::ParrydDodgeBallCor3() {
  parrydDodgeBallBl = true;
  SetTapKind(ObstacleTapKind::kBehindBall);
  engine::Log::Info("P D B COR 3");
  co_await Flight({{-2, 5}, {-7, -2}, 0.8f, 1});
}

engine::Routine Barrel::ParrydSlipperCor() {
  parrydDodgeBallBl = true;
  co_await Flight({{-2, 5}, {-7, -2}, 0.8f, 1});
}

engine::Routine Barrel::ParrydDodgeBallLowCor() {
  parrydDodgeBallBl = true;
  engine::Log::Info("P D B LOW COR ");
  co_await Flight({{-2, 5}, {-4, 0}, 0.8f, 1});
}

engine::Routine Barrel::ParrydDodgeBallCor() {
  engine::Log::Info("p d b cor ");
  co_await Flight({{-2, 5}, {-7, -2}, 0.8f, 1});
}

engine::Routine Barrel::DestroyedDodgeBallCor() {
  parrydDodgeBallBl = true;
  engine::Log::Info("D D B COR x21");
  co_await Flight({{-3, 3}, {-25, 5}, 0.8f, 2.2f});
}

engine::Routine Barrel::TouchWindow() {
  engine::Log::Info("WINDOW OFF");
  co_await engine::Wait(kWindowShut);
  engine::Log::Info("WINDOW ON");
  co_await engine::Wait(kWindowOpen);
  engine::Log::Info("WINDOW OFF");
  SetTapKind(ObstacleTapKind::kNoTap);
}

engine::Routine Barrel::TurnParryColliderOffNON(float seconds) {
  SetCollider(false);
  co_await engine::Wait(seconds);
  SetCollider(true);
}
