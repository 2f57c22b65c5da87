/*
 * Collects what one frame draws, back to front: sprites sorted by layer, order and age, then the
 * root canvases with their graphics. The list holds raw pointers to live components, while UI
 * rectangles and alphas are computed at collection time.
 */
#include "engine/render/render_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The fallback position is worked out once here, for LayerIndex to use. With the game's layers
// "Default" is at 1, so an unknown name also gives 1.
RenderQueue::RenderQueue(std::vector<std::string> sortingLayers) : layers_(std::move(sortingLayers)) {
  auto it = std::find(layers_.begin(), layers_.end(), SpriteRenderer::kDefaultSortingLayer);
  defaultIndex_ = it == layers_.end() ? 0 : static_cast<int>(it - layers_.begin());
}

int RenderQueue::LayerIndex(const std::string& layer) const {
  auto it = std::find(layers_.begin(), layers_.end(), layer);
  return it == layers_.end() ? defaultIndex_ : static_cast<int>(it - layers_.begin());
}

// Layer positions are looked up once per sprite, not in every comparison of the sort.
std::vector<SpriteRenderer*> RenderQueue::CollectSprites(World& world) const {
  struct Keyed {
    int layer;
    int order;
    std::uint64_t created;
    SpriteRenderer* renderer;
  };
  std::vector<Keyed> keyed;
  for (SpriteRenderer* r : world.FindObjectsOfType<SpriteRenderer>()) {
    if (!r->enabled() || !r->sprite || r->gameObject().destroyPending()) continue;
    keyed.push_back({LayerIndex(r->sortingLayer), r->sortingOrder, r->creationIndex(), r});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    // std::sort isn't stable, so the creation index settles equal layers and orders; without it
    // overlapping sprites could swap between frames.
    return std::tie(a.layer, a.order, a.created) < std::tie(b.layer, b.order, b.created);
  });
  std::vector<SpriteRenderer*> out;
  out.reserve(keyed.size());
  for (const Keyed& k : keyed) out.push_back(k.renderer);
  return out;
}

std::vector<CanvasDraw> RenderQueue::CollectUi(World& world) {
  std::vector<CanvasDraw> out;
  for (Canvas* canvas : Canvas::RootCanvasesInOrder(world)) {
    CanvasDraw draw{canvas, {}};
    for (Graphic* g : canvas->GraphicsInOrder()) {
      draw.elements.push_back({g, g->rectTransform().WorldRect(), g->EffectiveAlpha()});
    }
    out.push_back(std::move(draw));
  }
  return out;
}

RenderList RenderQueue::Collect(World& world) const { return {CollectSprites(world), CollectUi(world)}; }

}  // namespace engine
