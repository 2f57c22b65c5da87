#pragma once
// The wall-break animation's component: leaves a broken wall where the wall gave way and runs the
// moment's slow motion.
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

class WallBreak : public engine::Component {
 public:
  static constexpr float kMoveWallDelay = 2.0f;  // s of game time
  static constexpr float kSlowTimeScale = 0.3f;
  static constexpr float kPhysicsStep = 0.02f;  // s, the normal step; the slow motion scales it

  void Awake() override;
  void Update() override;

  // Animation events.
  void TurnBreakWallOn() { wallBreakBool = true; }
  void slowMo();
  void endSlowMo();

  bool wallBreakBool = false;  // a request, consumed at the next frame
  engine::Prefab wallBreakPrefab;
  engine::Ref<engine::Object> startMarker;
  engine::Ref<engine::Object> endMarker;
  engine::Ref<engine::Object> brokenWall;  // the last one left

 private:
  void BreakWall();
  void SetTime(float scale, float step);
};
