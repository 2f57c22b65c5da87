#pragma once
// Sits on the fireball's picture, whose spawn clip says when the fireball is out: it passes that
// on to the `Fireball` above it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class Fireball;

class FBTellCollider : public engine::Component {
 public:
  void Start() override;
  void FireballSpawned();

 private:
  engine::Ref<Fireball> fireBall;
};
