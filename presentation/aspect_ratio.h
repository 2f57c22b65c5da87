#pragma once
// Fits its camera's viewport to a 9:16 portrait picture, with black bars above and below on a
// narrower screen and left and right on a wider one. The window backend paints outside the
// viewport black before each frame. It fits once at creation; a later screen change does not refit.
#include "engine/core/component.h"
#include "engine/core/math.h"

class AspectRatio : public engine::Component {
 public:
  static constexpr float kTargetAspect = 9.0f / 16.0f;

  void Awake() override;
  void RescaleCamera();

  // The viewport for a screen of that size; false (logged) when the size has no area.
  static bool FitViewport(int width, int height, engine::Rect& viewport);
  // Fits the camera on the component's object to the world's screen.
  static bool FitCamera(engine::Component& on);

  int ScreenSizeX = 0;
  int ScreenSizeY = 0;
};
