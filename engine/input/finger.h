#pragma once
// One finger on the screen as gesture subscribers see it. Screen positions are pixels with y
// growing upwards; the world position is at depth 1 in front of the main camera (the screen
// position itself when there is no camera).
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Button;

struct Finger {
  int index = 0;
  Vec2 screenPosition;
  Vec2 startScreenPosition;
  // Where the finger was at the end of the previous frame (its touch-down point on its first frame).
  Vec2 lastScreenPosition;
  Vec3 worldPosition;
  // Current (on release: release) position minus touch-down position, in pixels.
  Vec2 swipeDelta;
  // Real seconds since touch-down, and the real time of touch-down.
  double age = 0;
  double startTime = 0;
  // The finger came down on a raycast-target UI element.
  bool startedOverUi = false;
  // The button under the finger at touch-down, if any (a tap released over it clicks it).
  Ref<Button> buttonAtDown;

  // What happened to it in this frame.
  bool down = false;
  bool up = false;
  bool tap = false;
  bool swipe = false;
  bool cancelled = false;
  // A scroll view took it for a drag: it clicks no button when it lifts.
  bool claimedByDrag = false;

  Vec2 screenDelta() const { return screenPosition - lastScreenPosition; }
};

}  // namespace engine
