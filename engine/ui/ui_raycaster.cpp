#include "engine/ui/ui_raycaster.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

bool Hit(const Graphic& g, Vec2 canvasPoint) {
  return g.raycastTarget && CanvasGroup::RaycastsAllowed(g.gameObject()) &&
         g.rectTransform().WorldRect().Contains(canvasPoint);
}

}  // namespace

std::vector<Graphic*> UiRaycaster::RaycastAll(World& world, Vec2 screen) {
  const Vec2 point = Canvas::ScreenToCanvas(world.screen(), screen);
  std::vector<Graphic*> hits;
  const std::vector<Canvas*> canvases = Canvas::RootCanvasesInOrder(world);
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const std::vector<Graphic*> graphics = (*c)->GraphicsInOrder();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      if (Hit(**g, point)) hits.push_back(*g);
    }
  }
  return hits;
}

Graphic* UiRaycaster::Raycast(World& world, Vec2 screen) {
  const std::vector<Graphic*> hits = RaycastAll(world, screen);
  return hits.empty() ? nullptr : hits.front();
}

Button* UiRaycaster::ButtonAt(World& world, Vec2 screen) {
  Graphic* top = Raycast(world, screen);
  return top != nullptr ? top->GetComponentInParent<Button>() : nullptr;
}

}  // namespace engine
