#pragma once
// Turns the arrival of the bag's attacking boxes into strike objects at the strike anchor.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"

namespace engine {
class BoxCollider2D;
}
class Bag;

class BagAttackingCheck : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  engine::Prefab bagHitPrefabR;
  engine::Prefab bagHitPrefabL;
  engine::Prefab bagHitPrefabLHeavy;
  engine::Prefab bagHitPrefabH;
  engine::Prefab bagHitPrefabLow;
  engine::Prefab bagHitPrefabLLight;
  engine::Prefab bagHitPrefabLowLight;
  engine::Prefab bagHitPrefabLight;  // kept for the scene; no arrival copies it
  engine::Ref<engine::Object> parryPositionLGO;
  engine::Vec3 parryPositionL{};
  engine::Vec3 lowPosition{};
  engine::Ref<Bag> bag;

 private:
  void Anchor();
  void Spawn(const engine::Prefab& strike, engine::Vec3 at);
  bool anchorLogged_ = false;
};
