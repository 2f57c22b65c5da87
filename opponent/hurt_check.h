#pragma once
// One of the bag's receiving boxes: its kind (taken from its tag) decides what a fighter hitbox
// entering it does.
#include "common/bag_names.h"
#include "engine/core/component.h"

class Bag;
class FXManager;
class Player;

class HurtCheck : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  int type = 0;                 // editor value, kept when the tag names no kind
  float timeToFreeze1 = 0.08f;  // light hits and blocks, seconds
  float timeToFreeze2 = 0.09f;  // heavy high hits, seconds
  float amplitudeHeavy = 0.12f;
  float durationHeavy = 0.4f;  // seconds
  engine::Ref<FXManager> fxManager;
  engine::Ref<Bag> bag;
  engine::Ref<Player> player;

 private:
  void KindFromTag();
  void FindPartners();
  void Run(int op, int value, void (Bag::*hurt)(), const char* text);
};
