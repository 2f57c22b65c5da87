#pragma once
// The effects service, on the scene object "FXManager": sparks at the hit and parry anchors
// (`HitPoint` codes), breaks, overlays, hit-stop, slow motion and thrown objects. The object is
// a child of the camera rig, so its anchors travel with every stage move.
//
// Frequent effects come from the pools (ObjectPooler); an exhausted pool logs and shows nothing.
// FXManager's busy mark is its own: FreezeFrameManager may freeze beside it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace engine {
class SpriteRenderer;
}

class FXManager : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Sparks.
  void HitSpark(int position);
  void ParrySpark(int side);
  void ParrySpark();
  void BlockSpark(int position);
  void ClashSpark(int position);
  void ClashSpark();
  void ShuiHitFX(int position);
  void WoodBreak(int position);
  void StoneBreak();
  void PlankBreak(int type);

  // Hit-stop, slow motion, overlays and particles.
  void FreezeFrame(float timeToFreeze);
  void slowMo();
  void stopTime();
  void endSlowMo();
  void DarkScreen();
  void DemonScreen();
  void HealParticles();

  // Thrown objects and stage transitions.
  void ThrowObj(int i);
  void SpawnPlanksStageTransition();

  bool Stoned() const { return stoned; }
  void SetStoned(bool value) { stoned = value; }

  // Anchors, children 0..5 of this object, found at scene start.
  engine::Ref<engine::Object> parryLPos;
  engine::Ref<engine::Object> parryRPos;
  engine::Ref<engine::Object> parryLowPos;
  engine::Ref<engine::Object> hitHighPos;
  engine::Ref<engine::Object> hitLowPos;
  engine::Ref<engine::Object> hitMidPos;
  engine::Ref<engine::SpriteRenderer> darkScreenOverlaySpr;  // child 7
  engine::Ref<engine::Object> healParticles;                 // child 8

  engine::Prefab planksForWallBreak;
  engine::Prefab parrySpark;
  engine::Prefab hitSpark;
  engine::Prefab woodBreaks;
  engine::Prefab clashSpark;
  engine::Prefab plankBreak;
  engine::Prefab stoneHurtFx;
  engine::Prefab thunderSpark;
  engine::Prefab throwableGO;

  bool duringFreeze = false;
  int toggleSideClash = 0;
  engine::Vec3 waterOffSet{1, 0, 0};
  bool stoned = false;   // hit sparks come from the stone pool
  bool BeWater = false;  // every hit spark also shows the water spark
  engine::Vec3 planksSpawnPosition{6.1f, 0.95f, 0};

  std::vector<std::string> calls;

 private:
  engine::Object* Anchor(int position) const;
  engine::Object* ParryAnchor(int side) const;
  bool Place(engine::Object* effect, const engine::Ref<engine::Object>& anchor, engine::Vec3 offset = {});
  engine::Object* Copy(const engine::Prefab& prefab, const engine::Ref<engine::Object>& anchor,
                       engine::Vec3 offset = {});
  engine::Object* Pooled(int type);
  void FreezeFrame2();
  engine::Routine StoneBreakSequence();
  engine::Routine PlanksAfterDelay();
  engine::Routine ChangeDarkScreen(float hold);
  engine::Routine DemonDarkScreen(float hold);
  engine::Routine FadeOverlay(float hold);
  void SetOverlayAlpha(float alpha);
  float OverlayAlpha() const;
};
