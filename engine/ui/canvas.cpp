/*
 * Finds what a canvas draws and in which order, and converts points between screen and reference
 * pixels. Canvases register with the world when attached, and the root list is filtered and sorted
 * from that registry on each request. The graphics list comes from a fresh walk of the object
 * tree, so nothing here is cached between calls.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

void CollectGraphics(const Object& object, std::vector<Graphic*>& out) {
  // Returning here drops the whole subtree, so a child of an inactive or dying object is not
  // visited.
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  for (const auto& c : object.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g != nullptr && g->enabled()) out.push_back(g);
  }
  for (const Transform* child : object.transform().children()) CollectGraphics(child->gameObject(), out);
}

Vec2 ScreenScale(const Screen& screen) {
  // The fallback of 1 avoids dividing by zero here, and in CanvasToScreen, which divides by this
  // scale. A 540 x 960 screen gives 2 on both axes.
  if (screen.width <= 0 || screen.height <= 0) return {1, 1};
  return {Canvas::kReferenceSize.x / static_cast<float>(screen.width),
          Canvas::kReferenceSize.y / static_cast<float>(screen.height)};
}

}  // namespace

bool Canvas::isRootCanvas() const {
  for (const Transform* p = transform().parent(); p != nullptr; p = p->parent()) {
    if (p->gameObject().GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* p = transform().parent(); p != nullptr; p = p->parent()) {
    // The walk goes on after a match, so the topmost canvas is the one kept.
    if (auto* c = p->gameObject().GetComponent<Canvas>()) root = c;
  }
  return root;
}

void Canvas::OnAttached() { world().RegisterCanvas(*this); }
void Canvas::OnDetaching() { world().UnregisterCanvas(*this); }

std::vector<Graphic*> Canvas::GraphicsInOrder() const {
  std::vector<Graphic*> out;
  GraphicsInOrder(out);
  return out;
}

void Canvas::GraphicsInOrder(std::vector<Graphic*>& out) const {
  out.clear();
  CollectGraphics(gameObject(), out);
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder(World& world) {
  std::vector<Canvas*> roots;
  RootCanvasesInOrder(world, roots);
  return roots;
}

void Canvas::RootCanvasesInOrder(World& world, std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : world.canvases()) {
    if (c->enabled() && !c->destroyPending() && c->gameObject().activeInHierarchy() &&
        !c->gameObject().destroyPending() && c->isRootCanvas()) {
      out.push_back(c);
    }
  }
  // The sort must be stable: canvases with equal sortingOrder keep the order in which the world
  // lists them.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

Vec2 Canvas::ScreenToCanvas(const Screen& screen, Vec2 point) {
  const Vec2 s = ScreenScale(screen);
  return {point.x * s.x, point.y * s.y};
}

Vec2 Canvas::CanvasToScreen(const Screen& screen, Vec2 point) {
  const Vec2 s = ScreenScale(screen);
  return {point.x / s.x, point.y / s.y};
}

}  // namespace engine
