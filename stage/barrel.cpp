#include "stage/barrel.h"

#include <cmath>

#include "common/obstacle_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fighter/player.h"
#include "fighter/touch_target.h"

namespace {
constexpr const char* kOwner = "Barrel";

constexpr float kSpeedMin = 7.8f, kSpeedMax = 9.4f;          // every type's first draw
constexpr float kFastMin = 8.2f, kFastMax = 10;              // balls and ice blocks draw again
constexpr float kHealingMin = 2.3f, kHealingMax = 4.7f;      // the parachute floats in slowly
constexpr float kHealingBudget = 40;                         // ... and for longer
constexpr float kHalfBar = 0.05f;                            // the stick carrier breaks at once
constexpr float kBudgetStep = 0.1f;                          // drift budget spent per moving frame
constexpr float kBudgetAfterRun = 10;                        // left when a run ends by itself
constexpr float kDriftReach = 1.5f;                          // leftward step factor
constexpr float kKickReach = 2;                              // rightward step of a kicked ball
constexpr float kShadowY = -4.35f, kShadowZ = 1;
constexpr float kSlowDownPerHit = 0.1f;
constexpr float kBarStep = 0.05f, kBuffedBarStep = 0.1f;     // the damage buff doubles the blow
constexpr int kBuffedDamage = 2;
constexpr float kBarHeight = 0.05f;
constexpr float kShrinkStart = 0.8f, kShrinkStep = 0.004f, kShrinkTime = 0.8f;
// A sum of 48 frame times of 1/60 s lands a hair under 0.8 in single precision.
constexpr float kShrinkSlack = 1e-4f;
}  // namespace

void Barrel::Start() {
  links.Find(*this, kOwner);
  tapTarget = ObstacleChild(*this, kOwner, 0, "tap target");
  shadow = ObstacleChild(*this, kOwner, 1, "shadow");
  barFill = ObstacleChild(*this, kOwner, 2, "bar fill");
  barUnderlay = ObstacleChild(*this, kOwner, 3, "bar underlay");
  animator = GetComponentInChildren<engine::Animator>(true);
  collider = GetComponent<engine::BoxCollider2D>();
  if (!animator) engine::Log::Warn("Barrel on " + gameObject().name + ": no animator");
  if (!collider) engine::Log::Warn("Barrel on " + gameObject().name + ": no box collider");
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

void Barrel::StartDrift() { drift_ = StartRoutine(MoveBarrel()); }

// The budget is spent only in frames where time moves: a pause or a hit-stop would otherwise use
// it up with the obstacle standing, and leave it frozen on the lane for good.
engine::Routine Barrel::MoveBarrel() {
  engine::Vec3 at = transform().position();
  while (timeToMoveObj > 0) {
    const float dt = time().deltaTime;
    if (dt > 0) {
      timeToMoveObj -= kBudgetStep;
      at.x -= kDriftReach * std::sin(dt * speed);
      transform().SetPosition(at);
    }
    co_await engine::NextFrame();
  }
  timeToMoveObj = kBudgetAfterRun;
}

// Nothing raises this today; it stops a running drift and starts it over from where it stands.
void Barrel::MoveBarrel1(int /*type*/) {
  StopRoutine(drift_);
  StartDrift();
}

engine::Routine Barrel::KickedBall() {
  gameObject().tag = std::string(PlayerAttackTag::kHeavy);
  engine::Log::Info("kicked ball");
  engine::Vec3 at = transform().position();
  while (timeToMoveObj > 0) {
    const float dt = time().deltaTime;
    if (dt > 0) {  // as the drift: paused frames spend nothing
      timeToMoveObj -= kBudgetStep;
      at.x += kKickReach * std::sin(dt * speed);
      transform().SetPosition(at);
    }
    co_await engine::NextFrame();
  }
  timeToMoveObj = kBudgetAfterRun;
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
  ShowBar(true);
  const bool buffed = links.player && links.player->PlayerDmg() == kBuffedDamage;
  const float step = buffed ? kBuffedBarStep : kBarStep;
  const float width = localScaleVal - step;
  if (barFill) barFill->transform().SetLocalScale({width, kBarHeight, 1});
  localScaleVal -= step;
  if (width <= 0) DestroyBarrel();
}

void Barrel::ShowBar(bool on) {
  if (barFill) barFill->SetActive(on);
  if (barUnderlay) barUnderlay->SetActive(on);
}

void Barrel::SetTapKind(int kind) {
  if (!tapTarget) return;
  if (auto* target = tapTarget->GetComponent<TouchTarget>()) target->SetType(kind);
}
