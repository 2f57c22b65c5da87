/*
 * Animation events drive this code: one raises a flag that the next Update turns into a break, the
 * others change the time scale at once. The break hangs a copy of the prefab under the wall object
 * and, after a delay, moves this component's object to the end marker.
 */
#include "stage/wall_break.h"

#include <string>

#include "common/stage_prop_names.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

void WallBreak::Awake() {
  OnAnimationEvent("TurnBreakWallOn", [this] { TurnBreakWallOn(); });
  OnAnimationEvent("slowMo", [this] { slowMo(); });
  OnAnimationEvent("endSlowMo", [this] { endSlowMo(); });
}

void WallBreak::Update() {
  if (!wallBreakBool) return;
  // Cleared before the break, so several events within one frame still leave a single broken wall.
  wallBreakBool = false;
  BreakWall();
}

void WallBreak::BreakWall() {
  if (engine::Object* wall = Find(StagePropName::kWall)) {
    brokenWall = Instantiate(wallBreakPrefab);
    if (brokenWall) {
      brokenWall->transform().SetParent(&wall->transform(), true);
      brokenWall->transform().SetLocalPosition(transform().position());
    }
  } else {
    engine::Log::Warn("WallBreak: no \"" + std::string(StagePropName::kWall) + "\" to hold the broken wall");
  }
  Invoke("moveWall", [this] {
    if (!endMarker) {
      engine::Log::Info("WallBreak: no end marker; the wall stays");
      return;
    }
    transform().SetPosition(endMarker->transform().position());
  }, kMoveWallDelay);
}

// The step becomes 0.02 * 0.3 = 0.006 s, which keeps physics at 50 steps per real second.
void WallBreak::slowMo() { SetTime(kSlowTimeScale, kPhysicsStep * kSlowTimeScale); }

void WallBreak::endSlowMo() { SetTime(1, kPhysicsStep); }

void WallBreak::SetTime(float scale, float step) {
  // The pause screen owns time while it holds it; the step follows the scale it leaves.
  if (time().pauseHeld()) return;
  time().SetTimeScale(scale);
  time().SetFixedDeltaTime(step);
}
