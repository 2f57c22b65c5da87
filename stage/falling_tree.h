#pragma once
// The trunk that falls toward the fighter to close a run. Its fall is its animation; hits slow
// the animation down and break the trunk, and it knocks the fighter down if it lands on him.
#include <string_view>

#include "engine/core/component.h"
#include "stage/obstacle_links.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

class FallingTree : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  void UpdateTreeHealth(int damage);

  int treeHealth = 4;
  bool ableToHurtPlayer = true;

  ObstacleLinks links;
  engine::Ref<engine::Animator> animator;

 private:
  engine::Routine HurtTreeCor();
};

// The tree's box in one stage of its fall: clips switch these on in turn, and what they meet is
// the tree's business.
class FallingTreeBox : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
};
