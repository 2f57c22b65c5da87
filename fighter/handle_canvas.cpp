/*
 * Sets its own object's canvas scaler to screen-size scaling at each enabling, or logs its
 * absence.
 */
#include "fighter/handle_canvas.h"

#include "engine/core/log.h"

void HandleCanvas::OnEnable() {
  scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler) {
    engine::Log::Info("HandleCanvas: no canvas scaler on " + gameObject().name);
    return;
  }
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
}
