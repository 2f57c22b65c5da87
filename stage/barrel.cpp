#include "stage/barrel.h"

#include <cmath>

#include "common/obstacle_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fighter/touch_target.h"

namespace {
constexpr const char* kOwner = "Barrel";

constexpr float kSpeedMin = 7.8f, kSpeedMax = 9.4f;          // every type's first draw
constexpr float kFastMin = 8.2f, kFastMax = 10;              // balls and ice blocks draw again
constexpr float kHealingMin = 2.3f, kHealingMax = 4.7f;      // the parachute floats in slowly
constexpr float kHealingBudget = 40;                         // ... and for longer
constexpr float kHalfBar = 0.05f;                            // the stick carrier breaks at once
constexpr float kDriftReach = 1.5f;                          // leftward step factor
constexpr float kKickReach = 2;                              // rightward step of a kicked ball
constexpr float kShadowY = -4.35f, kShadowZ = 1;
constexpr float kSlowDownPerHit = 0.1f;
constexpr float kShrinkStart = 0.8f, kShrinkStep = 0.004f, kShrinkTime = 0.8f;
// A sum of 48 frame times of 1/60 s lands a hair under 0.8 in single precision.
constexpr float kShrinkSlack = 1e-4f;
}  // namespace

void Barrel::Start() {
  FindParts(kOwner);
  ShowBar(false);
  OnAnimationEvent(std::string(ObstacleAnim::kDestroyBarrelOnHead), [this] { DestroyBarrelOnHead(); });
  OnAnimationEvent(std::string(ObstacleAnim::kDestroyBarrel2), [this] { DestroyBarrel2(); });
  OnAnimationEvent(std::string(ObstacleAnim::kParrydDodgeBall), [this] { ParrydDodgeBall(); });
  OnAnimationEvent(std::string(ObstacleAnim::kMoveBarrel1),
                   [this](const engine::AnimationEvent& e) { MoveBarrel1(e.intParameter); });
  StartDrift();
  DrawSpeed();
  if (type == kStickCarrier) localScaleVal = kHalfBar;
}

void Barrel::DrawSpeed() {
  if (speed != 0) return;
  speed = random().Range(kSpeedMin, kSpeedMax);
  if (type == kDodgeBall || type == kIceBlock || type == kRightBall || type == kLowBall) {
    speed = random().Range(kFastMin, kFastMax);
  } else if (type == kHealing) {
    speed = random().Range(kHealingMin, kHealingMax);
    timeToMoveObj = kHealingBudget;
  }
}

void Barrel::Update() {
  if (!shadow) return;
  shadow->transform().SetPosition({transform().position().x, kShadowY, kShadowZ});
}

void Barrel::StartDrift() { drift_ = StartRoutine(Run({-kDriftReach, 0, 0})); }

// Nothing raises this today; it stops a running drift and starts it over from where it stands.
void Barrel::MoveBarrel1(int /*type*/) {
  StopRoutine(drift_);
  StartDrift();
}

engine::Routine Barrel::KickedBall() {
  gameObject().tag = std::string(PlayerAttackTag::kHeavy);
  engine::Log::Info("kicked ball");
  co_await Run({kKickReach, 0, 0});
}

// The shrink counts only frames where time moves, so a paused low ball cannot shrink past 0.
engine::Routine Barrel::GradualDownScale() {
  float scale = kShrinkStart;
  float elapsed = 0;
  transform().SetLocalScale({scale, scale, 1});
  while (elapsed < kShrinkTime - kShrinkSlack) {
    const float dt = time().deltaTime;
    if (dt > 0) {
      elapsed += dt;
      scale -= kShrinkStep;
      transform().SetLocalScale({scale, scale, 1});
    }
    co_await engine::NextFrame();
  }
}

void Barrel::UpdateHealth() {
  speed -= kSlowDownPerHit;
  if (parrydDodgeBallBl) {
    StartRoutine(KickedBall());
    return;
  }
  if (type == kDodgeBall) return;
  if (NarrowBar()) DestroyBarrel();
}

void Barrel::SetTapKind(int kind) {
  if (!tapTarget) return;
  if (auto* target = tapTarget->GetComponent<TouchTarget>()) target->SetType(kind);
}
