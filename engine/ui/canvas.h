#pragma once
// The root of a UI tree, drawn over the scene and scaled to the 1080 x 1920 reference (9:16).
//
// A root canvas (no canvas above it) covers the whole reference area and stretches it over the
// whole screen. A canvas nested inside another is an ordinary part of the outer tree: it does not
// sort on its own. Root canvases draw by sortingOrder, equal orders by creation; inside a canvas,
// graphics draw in hierarchy order (parents before children, earlier siblings first), so later
// siblings are on top.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Graphic;
class World;
struct Screen;

class Canvas : public Component {
 public:
  // Only overlay canvases exist in this game; the mode is kept for the scene data that names it.
  enum class RenderMode { ScreenSpaceOverlay };
  static constexpr Vec2 kReferenceSize{1080, 1920};

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;

  bool isRootCanvas() const;
  // The root canvas this one belongs to (itself when it is a root).
  Canvas* rootCanvas();

  // Enabled graphics on active objects of this canvas's tree, back to front.
  std::vector<Graphic*> GraphicsInOrder() const;
  // The same, into `out` (cleared first), so a caller asking every frame reuses one list.
  void GraphicsInOrder(std::vector<Graphic*>& out) const;

  // Enabled root canvases on active objects, back to front.
  static std::vector<Canvas*> RootCanvasesInOrder(World& world);
  static void RootCanvasesInOrder(World& world, std::vector<Canvas*>& out);

  // Screen pixels to reference pixels and back. A screen with no area maps as the reference does.
  static Vec2 ScreenToCanvas(const Screen& screen, Vec2 point);
  static Vec2 CanvasToScreen(const Screen& screen, Vec2 point);

 protected:
  void OnAttached() override;
  void OnDetaching() override;
};

}  // namespace engine
