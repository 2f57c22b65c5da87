#pragma once
// The effects a bag strike's companion adds on its own: sparks, smoke, a hit-stop of its own and a
// shake; it calls no fighter entry point.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"

namespace engine {
class BoxCollider2D;
}
class Player;

class HitCheckCompanion : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
  void KOfunction() { StartRoutine(KOEnum()); }

  float timeToFreeze1 = 0;  // s, own hit-stop on a parry
  float timeToFreeze2 = 0;  // s, own hit-stop on a hurt contact
  engine::Prefab hitSpark;
  engine::Prefab parrySpark;
  engine::Prefab blockSpark;
  engine::Prefab smokeEffect;
  engine::Ref<engine::Object> parryPositionGO;
  engine::Ref<engine::Object> hitKOPOsitionGO;
  engine::Vec3 parryPosition{};
  engine::Vec3 hitKOPosition{};
  float amplitudeKO = 0.12f;
  float durationKO = 0.2f;
  bool KO = false;
  engine::Ref<Player> player;

 protected:
  virtual std::string_view ParryTag() const = 0;
  virtual std::string_view HurtTag() const = 0;
  // The own hit-stop; the left companion keeps one counter for all of them.
  virtual engine::Routine freezeFrame(float t) = 0;
  engine::Routine KOEnum();
  void Place(const engine::Prefab& effect, engine::Vec3 at);

 private:
  void CopyAnchors();
  engine::Routine waitForSmoke();
};
