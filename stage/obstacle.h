#pragma once
// What the lane and the falling obstacles share: their speed and motion budget, their health
// bar, their four children (tap target, shadow, bar fill, bar underlay), animator and box.
#include <string_view>

#include "engine/core/component.h"
#include "stage/obstacle_links.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

class Obstacle : public engine::Component {
 public:
  float speed = 0;  // 0: drawn at set-up
  int type = 0;
  float timeToMoveObj = 0;
  float localScaleVal = 0.1f;

  ObstacleLinks links;
  engine::Ref<engine::Object> tapTarget, shadow, barFill, barUnderlay;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::BoxCollider2D> collider;

 protected:
  explicit Obstacle(float budget) : timeToMoveObj(budget) {}
  // Partners, children, animator and box; each missing piece is logged once.
  void FindParts(std::string_view owner);
  // Moves by `reach` x sin(frame time x speed) each frame while the budget lasts.
  engine::Routine Run(engine::Vec3 reach);
  // One light blow on the bar: shown, narrowed by a step (doubled under the damage buff). True
  // once the bar is empty.
  bool NarrowBar();
  void ShowBar(bool on);
  void StandOnFloorPlane();
};
