#pragma once
// How a canvas is scaled to the screen. The engine's canvases always fit the reference width
// (engine.md, UI), so this is a model: it keeps the mode and reference a scene or component asks
// for, and nothing draws differently by it.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  Vec2 referenceResolution{800, 600};
};

}  // namespace engine
