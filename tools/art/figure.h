#pragma once
// The fighter drawn from a pose: head, torso, two arms and two legs, facing right, feet on the
// picture's bottom middle. The body, the head and the belt are separate pictures because the fight
// scene shows them on separate objects; each layer draws only its own parts of the same pose.
#include "tools/art/canvas.h"

namespace art {

// Angles in degrees: 0 points forward (to the bag), 90 up, -90 down. Shoulders and hips are
// absolute; elbows and knees bend relative to the limb above them.
struct Pose {
  float hipX = 0, hipY = 1.5f, lean = 0, headTilt = 0;
  float leadShoulder = -60, leadElbow = 100, rearShoulder = -80, rearElbow = 110;
  float leadHip = -70, leadKnee = -20, rearHip = -110, rearKnee = 15;
  // Turns the whole figure about its feet (a fall, lying down).
  float roll = 0;
  // A hard punch turns the hips: the rear arm comes through in front of the torso.
  float twist = 0;

  static Pose Mix(const Pose& a, const Pose& b, float t);
};

enum class FigureLayer { Body, Head, Belt };

void DrawFigure(Canvas& canvas, const Pose& pose, FigureLayer layer);

}  // namespace art
