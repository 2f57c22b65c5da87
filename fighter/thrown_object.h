#pragma once
// An object the effects service throws for the fighter (a shell, the plain throw, the ball). The
// service sets `type` on the template before copying it; the type picks the copy's picture and the
// attack tag of its hit box, so the bag's boxes answer it like a blow of that kind.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

class ThrownObject : public engine::Component {
 public:
  void Start() override;

  int Type() const { return type; }
  void Type(int value) { type = value; }

  // Clip events: drift again from the start point; remove the copy.
  void MoveLeft();
  void DestroyObject();
  // Kept for the clips that call it; a thrown shell does not change once it flies.
  void ChangeShield(int /*level*/) {}

  int type = 0;  // 1..4 pick the sprite and hitbox tag; others keep the template's
  // Pictures by type; index 0 is unused.
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;

 private:
  void ApplyType();
  void MoveObj();

  float speed = 30;
  float timeToMoveObj = 10;
  float delta = 1.5f;
  engine::Vec3 startPos;
};
