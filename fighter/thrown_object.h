#pragma once
// An object the fighter throws; the effects service sets `type` on the template before copying it.
#include "engine/core/component.h"

class ThrownObject : public engine::Component {
 public:
  int Type() const { return type; }
  void Type(int value) { type = value; }

  int type = 0;  // 1..4 pick the sprite and hitbox tag; others keep the template's
};
