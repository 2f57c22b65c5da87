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

// The lists a press builds are kept from press to press: a finger held down asks every frame.
// Nothing a walk calls can start another walk, so one set of lists serves.
struct Scratch {
  std::vector<Canvas*> canvases;
  std::vector<Graphic*> graphics;
};

Scratch& Lists() {
  thread_local Scratch scratch;
  return scratch;
}

// Calls `take` for each graphic under the point, topmost first, until it returns false.
template <class Take>
void VisitHits(World& world, Vec2 screen, Take&& take) {
  const Vec2 point = Canvas::ScreenToCanvas(world.screen(), screen);
  Scratch& lists = Lists();
  Canvas::RootCanvasesInOrder(world, lists.canvases);
  for (auto c = lists.canvases.rbegin(); c != lists.canvases.rend(); ++c) {
    (*c)->GraphicsInOrder(lists.graphics);
    for (auto g = lists.graphics.rbegin(); g != lists.graphics.rend(); ++g) {
      if (Hit(**g, point) && !take(*g)) return;
    }
  }
}

}  // namespace

std::vector<Graphic*> UiRaycaster::RaycastAll(World& world, Vec2 screen) {
  std::vector<Graphic*> hits;
  VisitHits(world, screen, [&](Graphic* g) {
    hits.push_back(g);
    return true;
  });
  return hits;
}

Graphic* UiRaycaster::Raycast(World& world, Vec2 screen) {
  Graphic* top = nullptr;
  VisitHits(world, screen, [&](Graphic* g) {
    top = g;
    return false;
  });
  return top;
}

Button* UiRaycaster::ButtonAt(World& world, Vec2 screen) {
  Graphic* top = Raycast(world, screen);
  return top != nullptr ? top->GetComponentInParent<Button>() : nullptr;
}

}  // namespace engine
