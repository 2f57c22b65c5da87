#include "stage/obstacle.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "fighter/player.h"

namespace {
constexpr float kBudgetStep = 0.1f;     // budget spent per moving frame
constexpr float kBudgetAfterRun = 10;   // left when a run ends by itself
constexpr float kBarStep = 0.05f, kBuffedBarStep = 0.1f, kBarHeight = 0.05f;
constexpr int kBuffedDamage = 2;
}  // namespace

void Obstacle::FindParts(std::string_view owner) {
  links.Find(*this, owner);
  tapTarget = ObstacleChild(*this, owner, 0, "tap target");
  shadow = ObstacleChild(*this, owner, 1, "shadow");
  barFill = ObstacleChild(*this, owner, 2, "bar fill");
  barUnderlay = ObstacleChild(*this, owner, 3, "bar underlay");
  animator = GetComponentInChildren<engine::Animator>(true);
  collider = GetComponent<engine::BoxCollider2D>();
  const std::string where = std::string(owner) + " on " + gameObject().name;
  if (!animator) engine::Log::Warn(where + ": no animator");
  if (!collider) engine::Log::Warn(where + ": no box collider");
}

// The budget is spent only in frames where time moves: a pause or a hit-stop would otherwise use
// it up with the obstacle standing, and leave it frozen on its lane or in the air for good.
engine::Routine Obstacle::Run(engine::Vec3 reach) {
  engine::Vec3 at = transform().position();
  while (timeToMoveObj > 0) {
    const float dt = time().deltaTime;
    if (dt > 0) {
      timeToMoveObj -= kBudgetStep;
      at += reach * std::sin(dt * speed);
      transform().SetPosition(at);
    }
    co_await engine::NextFrame();
  }
  timeToMoveObj = kBudgetAfterRun;
}

bool Obstacle::NarrowBar() {
  ShowBar(true);
  const bool buffed = links.player && links.player->PlayerDmg() == kBuffedDamage;
  const float step = buffed ? kBuffedBarStep : kBarStep;
  const float width = localScaleVal - step;
  if (barFill) barFill->transform().SetLocalScale({width, kBarHeight, 1});
  localScaleVal -= step;
  return width <= 0;
}

void Obstacle::ShowBar(bool on) {
  if (barFill) barFill->SetActive(on);
  if (barUnderlay) barUnderlay->SetActive(on);
}

void Obstacle::StandOnFloorPlane() {
  const engine::Vec3 local = transform().localPosition();
  transform().SetLocalPosition({local.x, local.y, 0});
}
