/*
 * Computes a centred viewport of fixed aspect as fractions of the screen and writes it to a
 * camera. The arithmetic is static and needs no component, so other components can share it
 * through FitCamera. RescaleCamera remembers the last size it fitted and skips equal ones.
 */
#include "presentation/aspect_ratio.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/camera.h"

bool AspectRatio::FitViewport(int width, int height, engine::Rect& viewport) {
  if (width <= 0 || height <= 0) {
    engine::Log::Info("AspectRatio: screen " + std::to_string(width) + " x " + std::to_string(height) +
                      " has no area; viewport kept");
    return false;
  }
  // Below 1 the screen is narrower than the target. 1080 x 2400 gives 0.45 / 0.5625 = 0.8, so the
  // picture is 0.8 high and starts at 0.1; 1536 x 2048 gives 1.333, so it is 0.75 wide and starts
  // at 0.125.
  const float a = static_cast<float>(width) / static_cast<float>(height) / kTargetAspect;
  viewport = a < 1 ? engine::Rect{0, (1 - a) / 2, 1, a} : engine::Rect{(1 - 1 / a) / 2, 0, 1 / a, 1};
  return true;
}

bool AspectRatio::FitCamera(engine::Component& on) {
  auto* camera = on.GetComponent<engine::Camera>();
  if (camera == nullptr) {
    engine::Log::Info("AspectRatio: no camera on " + on.gameObject().name);
    return false;
  }
  const engine::Screen& screen = on.world().screen();
  return FitViewport(screen.width, screen.height, camera->rect);
}

void AspectRatio::Awake() { RescaleCamera(); }

void AspectRatio::RescaleCamera() {
  const engine::Screen& screen = world().screen();
  if (screen.width == ScreenSizeX && screen.height == ScreenSizeY) return;
  if (!FitCamera(*this)) return;
  // Stored only after a successful fit, so a failed one is tried again on the next call.
  ScreenSizeX = screen.width;
  ScreenSizeY = screen.height;
}
