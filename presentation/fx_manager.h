#pragma once
// The effects service, on the scene object "FXManager": sparks at the hit and parry anchors
// (`HitPoint` codes), overlays, hit-stop and thrown objects.
#include <string>
#include <vector>

#include "engine/core/component.h"

class FXManager : public engine::Component {
 public:
  // Sparks.
  void HitSpark(int position);
  void ParrySpark(int side);
  void ParrySpark();
  void BlockSpark(int position);
  void ClashSpark(int position);
  void ClashSpark();
  void ShuiHitFX(int position);
  void StoneBreak();

  // Hit-stop, overlays and particles.
  void FreezeFrame(float timeToFreeze);
  void DarkScreen();
  void DemonScreen();
  void HealParticles();

  // Thrown objects and stage transitions.
  void ThrowObj(int i);
  void SpawnPlanksStageTransition();

  bool Stoned() const { return stoned; }
  void SetStoned(bool value) { stoned = value; }

  bool stoned = false;   // hit sparks come from the stone pool
  bool BeWater = false;  // every hit spark also shows the water spark

  std::vector<std::string> calls;
};
